/*
 * Follows dialogs from sliding in to their last answer, and checks their search field and header.
 * Two small dialogs serve as subjects: one writes its events into a list, the other carries a
 * search field and a disabled button. The order and number of entries in that list show whether a
 * dialog answers once, too often or not at all.
 */
#include "controls/popups/Dialog.h"

#include "controls/buttons/IconButton.h"
#include "controls/popups/SearchField.h"
#include "data/Loc.h"
#include "kit/panels/PopUps.h"
#include "kit/text/TextInput.h"
#include "support/controls/TestScreen.h"

namespace pictureboard {
namespace {

using testing::ElementsAre;

/// A dialog that slides out and writes down its answers.
class Editor : public Dialog {
public:
    explicit Editor(QStringList& answers)
        : Dialog({.colors = Main::COLORS.green, .title = loc("TEXT_EDITOR"), .slideOutTime = PANEL_PUSH_TIME})
        , m_answers(answers)
    {
        // The answer is handed to close() instead of being written at once, so a dialog that is
        // disposed before it has closed leaves none.
        addSaveButton([this] { close([this] { m_answers << "saved"; }); });
        connect(this, &Dialog::opened, this, [this] { m_answers << "opened"; });
        connect(body()->add<Button>("Act"), &Button::triggered, this, [this] { m_answers << "acted"; });
    }

protected:
    void cancel() override
    {
        close([this] { m_answers << "cancelled"; });
    }

private:
    QStringList& m_answers;
};

class Browser : public Dialog {
public:
    Browser()
        : Dialog({.colors = Main::COLORS.green, .title = loc("SEARCH")})
    {
        addSearchField(loc("SEARCH_TEXT"));
        addHeaderButton("btn_next")->setEnabled(false);
    }
};

struct DialogTest : testing::Test {
    // Editors keep a reference to this list, so it is declared before the screen and outlives the
    // dialogs on it.
    QStringList answers;
    TestScreen screen;
};

TEST_F(DialogTest, SlidesInAndOutAndAnswersOnce)
{
    const Guard editor = popUps().showModal<Editor>(answers);
    editor->slideIn();
    screen.advance(PANEL_POP_TIME / 2);
    // The stage is 800 high, so halfway through the time the dialog is about half in.
    EXPECT_NEAR(editor->y(), 400, 40);
    screen.advance(PANEL_POP_TIME);
    EXPECT_EQ(editor->y(), 0);

    // A second finger rests on Cancel while Save is tapped. Lifting it, and tapping "Act" during
    // the slide out, must add nothing to the one answer.
    screen.press(centerOnStage(findIcon("btn_cancel")), 1);
    screen.tap(findText(loc("SAVE")));
    screen.release(1);
    screen.tap(centerOnStage(findText("Act")));
    screen.advance(PANEL_PUSH_TIME / 2);
    EXPECT_NEAR(editor->y(), 600, 110);
    screen.advance(PANEL_PUSH_TIME);

    EXPECT_THAT(answers, ElementsAre("opened", "saved"));
    // The guard turns false once the dialog has been disposed.
    EXPECT_FALSE(editor);
    EXPECT_EQ(popUps().numChildren(), 0);
}

TEST_F(DialogTest, ClosedOnTheWayInItNeverOpens)
{
    popUps().showModal<Editor>(answers)->slideIn();
    screen.advance(PANEL_POP_TIME * 0.75);
    screen.tap(findIcon("btn_cancel"));
    screen.advance(1);

    // Cancelled at three quarters of the way in, the dialog answers without having reported that
    // it opened.
    EXPECT_THAT(answers, ElementsAre("cancelled"));
    EXPECT_EQ(popUps().numChildren(), 0);
}

TEST_F(DialogTest, DisposedFromOutsideItGivesNoAnswerAndLeavesNothing)
{
    const int objects = liveDisplayObjects();
    popUps().showModal<Editor>(answers)->slideIn();
    screen.advance(PANEL_POP_TIME / 2);
    popUps().closeTopLevel();
    screen.advance(1);

    EXPECT_THAT(answers, testing::IsEmpty());
    // The count must return to its earlier value, which shows that the interrupted slide keeps no
    // object alive.
    EXPECT_EQ(liveDisplayObjects(), objects);
}

TEST_F(DialogTest, TheSearchFieldNeverSearchesForItsStartingText)
{
    popUps().showModal<Browser>();
    QObject::connect(find<SearchField>(), &SearchField::searched,
                     [this](const QString& query) { answers << query; });

    screen.tap(findIcon("btn_search"));
    screen.tap(find<TextInput>());
    screen.type("sun");
    screen.tap(findIcon("btn_search"));
    screen.tap(find<TextInput>());
    // The tap may put the cursor anywhere in "sun"; the End key makes sure that "rise" is added
    // after it.
    screen.key(Qt::Key_End);
    screen.type("rise");
    screen.key(Qt::Key_Return);

    // The first search came before any typing, so it asks for an empty text and not for the hint
    // that the field shows.
    EXPECT_THAT(answers, ElementsAre("", "sun", "sunrise"));
}

TEST(DialogHeader, HoldsItsItemsOnEveryStage)
{
    for (const QSize size : kStageSizes) {
        TestScreen screen(size, "ru");
        QStringList answers;
        popUps().showModal<Editor>(answers);
        // Moved down by half the stage, so that both headers are visible in one picture.
        popUps().show<Browser>(PopUpOptions::floating())->setY(size.height() / 2.0);
        screen.saveShot("headers");

        for (const Header* header : findAll<Header>()) {
            for (const Control* item : findAll<Control>(header))
                EXPECT_TRUE(header->rect().contains(item->boundsIn(header)) || item->rect().isEmpty())
                    << item->metaObject()->className() << " at " << size.width();
        }
    }
}

}  // namespace
}  // namespace pictureboard
