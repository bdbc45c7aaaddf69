/*
 * Drives buttons on a test screen with presses, taps and simulated time, and checks their looks,
 * sizes and signals. The fixture puts a button on the stage and lets the screen settle before the
 * test touches it. Nothing moves by itself: animations progress as the test advances the screen,
 * so the moments at which they are examined are exact.
 */
#include "controls/buttons/DrawerButton.h"
#include "controls/buttons/TextButton.h"
#include "controls/buttons/TextureIcon.h"
#include "controls/buttons/ToggleButton.h"
#include "display/assets/AssetStore.h"
#include "support/controls/TestScreen.h"

#include <QSignalSpy>

namespace pictureboard {
namespace {

struct ButtonsTest : testing::Test {
    template <typename T, typename... Arguments>
    T* show(Arguments&&... arguments)
    {
        T* button = screen.stage().add<T>(std::forward<Arguments>(arguments)...);
        button->setPosition({100, 100});
        screen.settle();
        return button;
    }

    /// How often a pulsing object peaks within some seconds.
    int countBeats(const DisplayObject* object, int seconds)
    {
        // A beat is counted on the way down, in the first frame at or below 1.15 after a larger
        // one. The exchange hands back the previous state while storing the new one, so its
        // right-hand side sees the current frame. A peak still held when the time runs out is not
        // counted.
        int beats = 0;
        bool large = false;
        for (int frame = 0; frame < seconds * kStepsPerSecond; ++frame) {
            screen.advance(1.0 / kStepsPerSecond);
            if (std::exchange(large, object->scaleX() > 1.15) && !large)
                ++beats;
        }
        return beats;
    }

    TestScreen screen;
};

TEST_F(ButtonsTest, AnIconShrinksAboutItsMiddleAndFadesWhenDisabled)
{
    auto* button = show<IconButton>("btn_cancel");
    const QSignalSpy triggered(button, &Button::triggered);
    // Measured anew at each call and in the button's own coordinates, so the shrinking picture can
    // be compared with its resting middle.
    const auto picture = [&] { return button->icon()->image()->boundsIn(button); };
    const QPointF middle = picture().center();

    screen.press(centerOnStage(button));
    EXPECT_DOUBLE_EQ(picture().width(), 44 * 0.85);
    EXPECT_EQ(picture().center(), middle);
    screen.release();
    EXPECT_DOUBLE_EQ(picture().width(), 44);

    button->setEnabled(false);
    screen.tap(button);
    EXPECT_EQ(button->icon()->alpha(), 0.35);
    // The one signal comes from the press and release above; the tap on the disabled button adds
    // none.
    EXPECT_EQ(triggered.size(), 1);
}

TEST_F(ButtonsTest, TheGlowShowsOnlyWhileTheButtonIsUp)
{
    auto* button = show<IconButton>("btn_draw");
    // Both states go through the same press and release, so that the two pairs of pictures differ
    // by nothing but the glow.
    const auto looks = [&] {
        screen.press(centerOnStage(button));
        const QImage pressed = screen.screenshot();
        screen.release();
        return std::pair(screen.screenshot(), pressed);
    };
    const auto [plain, plainPressed] = looks();

    button->setEnhanced(true);
    const auto [glowing, glowingPressed] = looks();
    EXPECT_GT(differingShare(glowing, plain, 30), 0);
    EXPECT_EQ(glowingPressed, plainPressed);

    button->setEnhanced(false);
    EXPECT_EQ(screen.screenshot(), plain);
}

TEST_F(ButtonsTest, ATextButtonKeepsItsSizeUnderTheFinger)
{
    auto* button = show<TextButton>("A rather long caption", TextButtonLook{.fonts = 0.8});
    // Taken before the press, as the label's font then drops from 30 to 29 and must not pull the
    // button's size along.
    const QSizeF size = button->size();
    EXPECT_EQ(button->label()->format().size, 30);

    screen.press(centerOnStage(button));
    EXPECT_EQ(button->label()->format().size, 29);
    EXPECT_EQ(button->label()->format().color, kBlack);
    EXPECT_EQ(button->size(), size);
}

TEST_F(ButtonsTest, AToggleReportsEveryRealChangeAndIsPressedAsOn)
{
    auto* button = show<ToggleButton>("btn_lock", "btn_unlock");
    const QSignalSpy changed(button, &ToggleButton::changed);
    // This leaves no entry in `changed`: the list at the end holds false from the tap and true
    // from the release.
    button->setOn(true);
    screen.tap(findIcon("btn_lock"));
    EXPECT_FALSE(button->isOn());
    EXPECT_EQ(findIcon("btn_unlock"), button);

    screen.press(centerOnStage(button));
    // While held down, the button already shows the picture of the on state, though it was off
    // before the touch.
    EXPECT_EQ(findIcon("btn_lock"), button);
    screen.release();
    EXPECT_EQ(changed, (QList<QVariantList>{{false}, {true}}));
}

TEST_F(ButtonsTest, TheMenuArrowTurnsHalfRoundAndBack)
{
    auto* button = show<DrawerButton>();
    const Image* arrow = find<Image>(button);
    ASSERT_EQ(arrow->texture(), assets().texture("btn_menu_arr"));

    button->rotate();
    screen.advance(0.15);
    // About half of a half turn is done by now. The ends are told apart by the arrow's place: 0.56
    // and 0.44 of the width lie 0.06 to either side of the middle.
    EXPECT_NEAR(arrow->rotation(), kPi / 2, 0.2);
    screen.advance(0.2);
    EXPECT_DOUBLE_EQ(arrow->x(), button->width() * 0.56);

    button->rotate();
    screen.advance(0.35);
    EXPECT_FALSE(button->isRotate());
    EXPECT_DOUBLE_EQ(arrow->rotation(), kPi);
    EXPECT_DOUBLE_EQ(arrow->x(), button->width() * 0.44);
}

TEST_F(ButtonsTest, TheMenuButtonPulsesFourTimesUnlessItIsUsed)
{
    auto* button = show<DrawerButton>();
    button->startButtonAnimation();
    // The pulsing waits ten seconds, and its four beats fall into the next four.
    EXPECT_EQ(countBeats(button, 10), 0);
    EXPECT_EQ(countBeats(button, 4), 4);

    button->startButtonAnimation();
    screen.advance(10.1);
    button->rotate();
    // At 10.1 seconds the pulsing has begun. Using the button lets the beat under way finish,
    // which gives the one counted here, and drops the other three.
    EXPECT_EQ(countBeats(button, 4), 1);
    EXPECT_EQ(button->scaleX(), 1);
}

TEST_F(ButtonsTest, ATextureIconFiresAfterEachBlink)
{
    auto* icon = show<TextureIcon>("tex_1");
    const QSignalSpy triggered(icon, &TextureIcon::triggered);
    screen.tap(icon);
    screen.advance(0.15);
    screen.tap(icon);
    // The taps are 0.15 seconds apart and a blink lasts longer than that, so nothing has fired
    // yet. By 0.25 seconds the first has fired and by 0.4 the second: a tap during a blink is
    // neither lost nor merged.
    EXPECT_EQ(triggered.size(), 0);
    screen.advance(0.1);
    EXPECT_EQ(triggered.size(), 1);
    screen.advance(0.15);
    EXPECT_EQ(triggered.size(), 2);
    EXPECT_EQ(find<Image>(icon)->alpha(), 1);
}

}  // namespace
}  // namespace pictureboard
