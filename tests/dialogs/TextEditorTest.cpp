/*
 * Covers the text editor from opening to closing, along with the font rules that limit a format.
 * The fixture puts a text on a board, makes it the tools' target and opens the panel, whose input
 * holds the working copy. Saving writes text and format to the element and then records a straight
 * text among the user's own affirmations; if that fails, the panel stays open. While editing, the
 * element and the tools are hidden, and they must show again however the editing ends.
 */
#include "board/Board.h"
#include "board/tool/ToolHandles.h"
#include "controls/color/ColorControl.h"
#include "controls/popups/Toast.h"
#include "data/LoadData.h"
#include "data/Loc.h"
#include "dialogs/text/FontRules.h"
#include "dialogs/text/TextEditing.h"
#include "dialogs/text/TextEditorPanel.h"
#include "elements/SimpleTextBox.h"
#include "elements/TextBox.h"
#include "kit/panels/PopUps.h"
#include "kit/ranges/Slider.h"
#include "kit/text/TextInput.h"
#include "support/controls/TestScreen.h"

namespace pictureboard {
namespace {

constexpr Rgb kRed = 0xFF0000;

TEST(FontRules, HoldAFormatToWhatItsFontCanDo)
{
    const struct {
        QString font;
        QString becomes;
        Rgb color;
        bool keepsFaces;
    } cases[] = {
        {"Courier New", "Courier New", kRed, true},
        {"lobster", "lobster", kWhite, false},
        {"gold", "gold", kWhite, false},
        {"impact", "impact", kRed, false},
        {"Unheard Of", "Arial", kRed, true},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(withFontRules({each.font, 30, kRed, true, true}),
                  (TextFormat{each.becomes, 30, each.color, each.keepsFaces, each.keepsFaces}))
            << qPrintable(each.font);
    }
}

class TextEditors : public testing::Test, public TestScreen {
protected:
    // The extra arguments go to the element's constructor after the format: a straight text gets a
    // box size, an arc text nothing.
    template <typename Text, typename... Room>
    Text* select(const QString& text, const TextFormat& format, Room... room)
    {
        auto* element = board.add<Text>(text, format, room...);
        element->setPosition({640, 400});
        board.tools().setTarget(element);
        return element;
    }

    SimpleTextBox* selectStraight(const QString& text, const TextFormat& format = {"Arial", 40})
    {
        return select<SimpleTextBox>(text, format, QSizeF(640, 400));
    }

    void edit()
    {
        popTextPanel(board.tools());
        advance(0.5);
    }

    // Selects all and deletes before typing, so nothing of the old text is left, whether or not
    // the tap cleared a placeholder.
    void replaceText(const QString& text)
    {
        tap(find<TextInput>());
        key(Qt::Key_A, Qt::ControlModifier);
        key(Qt::Key_Delete);
        type(text);
    }

    void save()
    {
        tap(findText(loc("SAVE")));
        advance(0.3);
    }

    Board& board = *stage().add<Board>();
};

TEST_F(TextEditors, SaveWritesTheFormatAndTheTextAndNothingElse)
{
    auto* text = selectStraight("Hello", {"Unheard Of", 500, kRed});
    const QSizeF box = text->bodySize();
    edit();
    // The element's size of 500 is above the editor's limit, so the input starts at that limit.
    EXPECT_EQ(find<TextInput>()->format().size, 2 * Main::BIG_FONT_SIZE);

    const Slider* slider = find<Slider>();
    press(slider->localToGlobal(slider->thumbRect().center()));
    // The pointer goes 20 past the left edge, which must end at the smallest size and not below
    // it. The size changes only on release, so it is checked both before and after.
    move(slider->localToGlobal({-20, 0}));
    EXPECT_EQ(find<TextInput>()->format().size, 2 * Main::BIG_FONT_SIZE);
    release();
    EXPECT_EQ(find<TextInput>()->format().size, Main::SMALL_FONT_SIZE);

    tap(findText("Bold"));
    // Gold turns Bold off and red to white, and neither returns when Times is picked next. That is
    // why the saved format is white and only italic.
    tap(findIcon("font_gold"));
    EXPECT_FALSE(static_cast<Control*>(findText("Bold"))->isEnabled());
    tap(findIcon("font_Times"));
    tap(findText("Italic"));
    replaceText("Bye");
    save();

    EXPECT_EQ(text->format(),
              (TextFormat{"Times", Main::SMALL_FONT_SIZE, kWhite, false, true, Qt::AlignCenter}));
    EXPECT_EQ(text->text(), "Bye");
    EXPECT_EQ(text->bodySize(), box);
    // The colour control beside the element must follow the saved colour too.
    EXPECT_EQ(board.tools().handles().textColorControl->color(), kWhite);
}

TEST_F(TextEditors, ALineBreakStartsAParagraphOfAnArcText)
{
    auto* text = select<TextBox>("One\rTwo", {"Arial", 40});
    const double twoLines = text->height();
    edit();
    tap(find<TextInput>());
    // Control+End puts the caret behind the whole text, so the new paragraph comes last wherever
    // the tap landed.
    key(Qt::Key_End, Qt::ControlModifier);
    key(Qt::Key_Return);
    type("Three");
    save();
    // The Return key arrives in the element as a carriage return, its paragraph separator.
    EXPECT_EQ(text->text(), "One\rTwo\rThree");
    // A third line should add about half the height of two; 1.3 leaves room for the arc and
    // spacing.
    EXPECT_GT(text->height(), twoLines * 1.3);
    EXPECT_TRUE(LoadData::myAffirmations.isEmpty());
}

TEST_F(TextEditors, OnlyTheFirstFocusDropsThePlaceholder)
{
    selectStraight(loc("ADD_STRIGHT_TEXT"));
    edit();
    tap(find<TextInput>());
    EXPECT_EQ(find<TextInput>()->text(), "");
    // The user types the very words of the placeholder, so comparing texts on focus would delete
    // them. Bold is tapped to take the input through a second focus.
    type(loc("ADD_STRIGHT_TEXT"));
    tap(findText("Bold"));
    tap(find<TextInput>());
    EXPECT_EQ(find<TextInput>()->text(), loc("ADD_STRIGHT_TEXT"));
}

TEST_F(TextEditors, AStraightTextIsRecordedUnlessItIsKnownOrBlank)
{
    selectStraight("Hello");
    // The second text repeats the first, the third is a built-in affirmation and the fourth is
    // blank, so none of them is recorded. The last differs from the first only in case and counts
    // as new.
    for (const QString& text :
         QStringList{"It's me", "It's me", LoadData::affirmations[0].text, " ", "it's me"}) {
        edit();
        replaceText(text);
        save();
        ASSERT_EQ(find<TextEditorPanel>(), nullptr);
    }
    using testing::Field;
    // The newest record comes first.
    EXPECT_THAT(LoadData::myAffirmations, testing::ElementsAre(Field(&MyAffirmRow::text, "it's me"),
                                                               Field(&MyAffirmRow::text, "It's me")));
}

TEST_F(TextEditors, AFailedRecordLeavesItOpenWithTheElementWritten)
{
    const auto* text = selectStraight("Hello");
    // Without its table the record cannot be written, while the element itself does not depend on
    // the database.
    queryUserDatabase("DROP TABLE myaffirm");
    edit();
    replaceText("Kept");
    save();
    EXPECT_NE(find<TextEditorPanel>(), nullptr);
    EXPECT_EQ(text->text(), "Kept");
    ASSERT_NE(find<Toast>(), nullptr);
    EXPECT_EQ(find<Toast>()->text(), loc("FAILED_TEXT") + ' ' + loc("REASON_UNKNOWN"));
}

TEST_F(TextEditors, HoweverItEndsTheBoardShowsAgain)
{
    auto* text = selectStraight("Hello");
    // The first way closes the panel before any time has passed, the second after a change to the
    // text. Disposing must come last, because each round begins by reading the element.
    const std::function<void()> ends[] = {
        [&] { popUps().closeTopLevel(); },
        [&] {
            advance(0.5);
            replaceText("Lost");
            tap(findIcon("btn_cancel"));
        },
        [&] { text->dispose(); },
    };
    for (const auto& end : ends) {
        // Also checks the round before: after the cancel, "Lost" must not have reached the
        // element.
        EXPECT_EQ(text->text(), "Hello");
        EXPECT_EQ(text->alpha(), 1);
        popTextPanel(board.tools());
        // A second request while the panel is open must not stack another one.
        popTextPanel(board.tools());
        EXPECT_EQ(popUps().all().size(), 1);
        // Neither alpha is negative, so a sum of 0 means that both are hidden.
        EXPECT_EQ(text->alpha() + board.tools().alpha(), 0);

        end();
        advance(0.5);
        EXPECT_EQ(board.tools().alpha(), 1);
        EXPECT_TRUE(popUps().all().empty());
    }
}

}  // namespace
}  // namespace pictureboard
