#include "kit/text/TextInput.h"

#include "Boxes.h"
#include "kit/panels/PopUps.h"
#include "support/display/ScriptedInputMethod.h"
#include "support/display/TestStage.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTextCharFormat>
#include <QtPlugin>

Q_IMPORT_PLUGIN(ScriptedInputMethodPlugin)

namespace pictureboard {
namespace {

using testing::ElementsAre;

/// The application picks its input method once, as it starts.
const bool kScriptedInputMethod = qputenv("QT_IM_MODULE", "scripted");

class TextInputs : public testing::Test, public TestStage {
protected:
    TextInputs()
    {
        input->setFormat({.size = 20});
        settle();
    }

    void compose(const QString& composition, const QString& committed = {},
                 const QList<QInputMethodEvent::Attribute>& attributes = {})
    {
        QInputMethodEvent event(composition, attributes);
        event.setCommitString(committed);
        QCoreApplication::sendEvent(&window, &event);
    }

    /// The clipboard belongs to the whole display, which other tests share: the display may refuse it for a
    /// moment while another takes it.
    static void putOnClipboard(const QString& text)
    {
        constexpr int kTries = 50;
        for (int tries = 0; QGuiApplication::clipboard()->text() != text && tries < kTries; ++tries) {
            QGuiApplication::clipboard()->setText(text);
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        ASSERT_EQ(QGuiApplication::clipboard()->text(), text);
    }

    QVariant ask(Qt::InputMethodQuery question)
    {
        QInputMethodQueryEvent query(question);
        QCoreApplication::sendEvent(&window, &query);
        return query.value(question);
    }

    QRectF caret() { return ask(Qt::ImCursorRectangle).toRectF(); }

    TextInput* input = addAt<TextInput>(stage(), {0, 0, 300, 100});
};

TEST_F(TextInputs, TakeKeysFromATapUntilATouchElsewhere)
{
    const QSignalSpy changed(input, &TextInput::changed);
    type("x");
    tap(input);
    type("Да");
    key(Qt::Key_Left);
    EXPECT_FALSE(frameClock().isAnimating());
    tap({600, 600});
    type("x");
    EXPECT_EQ(input->text(), "Да");
    EXPECT_EQ(changed.size(), 2);

    tap(input);
    popUps().showModal<Control>();
    EXPECT_FALSE(input->hasFocus());
}

TEST_F(TextInputs, EditWithSelectionClipboardAndUndo)
{
    input->setText("one two😀");
    input->setFocus();
    key(Qt::Key_Backspace);
    key(Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
    key(Qt::Key_X, Qt::ControlModifier);
    key(Qt::Key_Home);
    key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(input->text(), "twoone ");
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(input->text(), "one ");
}

TEST_F(TextInputs, PlaceTheCaretAndSelectByTouch)
{
    input->setText("alpha beta");
    tap({1, 50});
    type("x");
    advance(1);
    tap({20, 50});
    tap({20, 50});
    type("y");
    EXPECT_EQ(input->text(), "y beta");
    advance(1);
    drag({1, 50}, {290, 50});
    key(Qt::Key_Delete);
    EXPECT_EQ(input->text(), "");
}

TEST_F(TextInputs, KeepToOneLine)
{
    const QSignalSpy entered(input, &TextInput::entered);
    input->setFocus();
    putOnClipboard("a\r\nb😀c");
    key(Qt::Key_V, Qt::ControlModifier);
    key(Qt::Key_Return);
    EXPECT_EQ(input->text(), "a b😀c");
    EXPECT_EQ(entered.size(), 1);
}

TEST_F(TextInputs, KeepTheCaretInView)
{
    const QRectF box = input->rect().marginsAdded({0, 1, 2, 1});
    input->setFocus();
    type(QString("long ").repeated(30));
    EXPECT_TRUE(box.contains(caret()));

    input->setMultiline(true);
    input->setText("a");
    const double firstLine = caret().top();
    key(Qt::Key_Return);
    EXPECT_GT(caret().top(), firstLine);
    key(Qt::Key_Up);
    key(Qt::Key_End);
    type("b");
    EXPECT_EQ(input->text(), "ab\n");
    type(QString("long ").repeated(60));
    EXPECT_TRUE(box.contains(caret()));
}

TEST_F(TextInputs, StaySharpHoweverLongTheirText)
{
    // Its start is as sharp as that of a text that the field can show whole, on its one row.
    const QString start = "Sharp" + QString("W").repeated(20);
    const QRect shown = input->rect().toRect();
    input->setText(start);
    const QImage expected = screenshot().copy(shown);
    for (const int length : {1000, 3000, 60000}) {
        input->setText(start + QString("W").repeated(length));
        EXPECT_LT(differingShare(screenshot().copy(shown), expected, 32), 0.002) << length;
        input->setFocus();
        key(Qt::Key_Home);
        advance(0.6);  // The caret is dark.
        EXPECT_LT(differingShare(screenshot().copy(shown), expected, 32), 0.002) << length;
        input->clearFocus();
    }
}

TEST_F(TextInputs, KeepWhatWasBeingComposedWhenTheFocusGoes)
{
    input->setFocus();
    compose("ni");
    EXPECT_EQ(input->text(), "");
    compose("hao", "你");
    input->clearFocus();
    EXPECT_EQ(input->text(), "你hao");
}

TEST_F(TextInputs, LandWhatIsComposedOnceInTheFieldWhereItWasComposed)
{
    ASSERT_TRUE(kScriptedInputMethod && ScriptedInputMethod::current());
    ScriptedInputMethod& method = *ScriptedInputMethod::current();
    method.setWindow(&window);
    auto* description = addAt<TextInput>(stage(), {0, 150, 300, 100});
    description->setText("Short description");
    auto* password = addAt<TextInput>(stage(), {0, 300, 300, 100});
    password->setMasked(true);
    QStringList foundOnFocus;
    for (TextInput* each : {description, password})
        QObject::connect(each, &TextInput::focusGained, each, [&, each] { foundOnFocus << each->text(); });
    settle();

    // A tap on the next field finds the last syllable still open, and the input method commits it as the
    // focus leaves, as a real one does.
    tap(input);
    for (const QString& syllable : QStringList{"ㅎ", "하", "한"})
        method.compose(syllable);
    method.commit("한");
    method.compose("드");
    tap({299, 200});
    method.compose("명");
    tap(password);
    type("ab");
    tap({600, 700});

    EXPECT_EQ(input->text(), "한드");
    EXPECT_EQ(description->text(), "Short description명");
    EXPECT_EQ(password->text(), "ab");
    EXPECT_THAT(foundOnFocus, ElementsAre("Short description", ""));

    // The same where the focus goes to nothing.
    tap({299, 50});
    method.compose("요");
    tap({600, 700});
    EXPECT_EQ(input->text(), "한드요");
}

TEST_F(TextInputs, ShowTheInputMethodTheCaretWhereverTheWindowPutsTheStage)
{
    ScriptedInputMethod& method = *ScriptedInputMethod::current();
    method.setWindow(&window);
    input->setFocus();
    type("caret");
    const QRectF wide = method.cursorRectangle();
    ASSERT_FALSE(wide.isEmpty());

    // Turned, the stage shows smaller and lower, and the input method is told so without a key.
    resizeWindow(QSize(800, 1280) * window.devicePixelRatio());
    EXPECT_LT(method.cursorRectangle().width(), wide.width());
    EXPECT_GT(method.cursorRectangle().top(), wide.top() + 100);
    resizeWindow(QSize(1280, 800) * window.devicePixelRatio());
    EXPECT_EQ(method.cursorRectangle(), wide);
}

TEST_F(TextInputs, HighlightWhatIsSelectedWhereItShowsInMixedDirections)
{
    // Left to right: "abc", then the Hebrew word from its last two letters to its first two, then "def".
    input->setText("abc שלום def");
    input->setFocus();
    const auto highlighted = [&](int from, int count) {
        key(Qt::Key_Home);
        for (int step = 0; step < from; ++step)
            key(Qt::Key_Right);
        for (int step = 0; step < count; ++step)
            key(Qt::Key_Right, Qt::ShiftModifier);
        const QImage shot = screenshot();
        const int row = qRound(caret().center().y());
        std::pair<int, int> columns{shot.width(), -1};
        for (int x = 0; x < shot.width(); ++x) {
            if (const QRgb pixel = shot.pixel(x, row); qBlue(pixel) > qRed(pixel) + 60)
                columns = {std::min(columns.first, x), std::max(columns.second, x)};
        }
        return columns;
    };
    const auto abc = highlighted(0, 3);
    const auto firstTwo = highlighted(4, 2);
    const auto lastTwo = highlighted(6, 2);
    const auto def = highlighted(9, 3);
    EXPECT_LT(abc.second, lastTwo.first);
    EXPECT_LT(lastTwo.second, firstTwo.first);
    EXPECT_LT(firstTwo.second, def.first);

    type("x");
    EXPECT_EQ(input->text(), "abc שלום x");
}

TEST_F(TextInputs, FollowTheCursorOfTheCompositionAndHighlightItsActiveSegment)
{
    input->setFocus();
    compose("ni");
    const QRectF afterTwo = caret();
    compose("nihao");
    ASSERT_GT(caret().left(), afterTwo.left() + 5);

    // As an input method sends it once Left has been pressed twice: the cursor after the first syllable,
    // which is the active segment, and the rest merely underlined.
    QTextCharFormat active;
    active.setBackground(Qt::blue);
    active.setForeground(Qt::white);
    QTextCharFormat rest;
    rest.setFontUnderline(true);
    compose("nihao", {},
            {{QInputMethodEvent::TextFormat, 0, 2, active},
             {QInputMethodEvent::TextFormat, 2, 3, rest},
             {QInputMethodEvent::Cursor, 2, 1, {}}});
    EXPECT_EQ(caret().left(), afterTwo.left());

    const QImage shot = screenshot();
    const auto isBlue = [](QRgb pixel) { return qBlue(pixel) > qRed(pixel) + 60; };
    const auto blueIn = [&](double from, double to) {
        int count = 0;
        for (int x = qCeil(from); x < qFloor(to); ++x) {
            for (int y = qCeil(afterTwo.top()); y < qFloor(afterTwo.bottom()); ++y)
                count += isBlue(shot.pixel(x, y));
        }
        return count / ((to - from) * afterTwo.height());
    };
    EXPECT_GT(blueIn(2, afterTwo.left() - 2), 0.5);
    EXPECT_LT(blueIn(afterTwo.left() + 2, afterTwo.left() + 30), 0.05);

    compose("", "你好");
    EXPECT_EQ(input->text(), "你好");
    EXPECT_GT(caret().left(), afterTwo.left());
}

TEST_F(TextInputs, NeverGiveAwayAMaskedText)
{
    input->setMasked(true);
    input->setText("first");
    const QImage first = screenshot();
    input->setText("other");
    EXPECT_EQ(screenshot(), first);

    input->setFocus();
    key(Qt::Key_A, Qt::ControlModifier);
    key(Qt::Key_C, Qt::ControlModifier);
    // The clipboard belongs to the whole display, which other tests share: only its lack of the text counts.
    EXPECT_NE(QGuiApplication::clipboard()->text(), "other");
    EXPECT_NE(ask(Qt::ImSurroundingText), "other");
    EXPECT_TRUE(ask(Qt::ImHints).toInt() & Qt::ImhHiddenText);
}

TEST_F(TextInputs, MaskEachCharacterWithOneDot)
{
    input->setMasked(true);
    input->setFocus();
    input->setText("ab");
    key(Qt::Key_Left);
    const QImage two = screenshot();
    const QPointF between = caret().center() * window.devicePixelRatio();

    const std::pair<QString, int> cases[] = {{"🇺🇦🇺🇦", 4}, {"e\u0301a\u0308", 2}, {"👩‍🚀😀", 5}};
    for (const auto& [text, second] : cases) {
        input->setText(text);
        key(Qt::Key_Left);
        EXPECT_EQ(screenshot(), two);
        EXPECT_EQ(ask(Qt::ImCursorPosition), 1);
        advance(1);
        tap({1, 50});
        advance(1);
        tap(between);
        type("x");
        EXPECT_EQ(input->text().indexOf('x'), second) << text.toStdString();
    }
}

}  // namespace
}  // namespace pictureboard
