/*
 * Shows a start failure as a centred column of headline, reason, detail and quit button, and emits
 * quitTapped when the button is tapped. It is made of bare quads and text fields, and its
 * translated texts have English substitutes, so it can appear without the theme or the texts.
 * `bottom` carries the layout: each text is placed at its value and pushes it down, and its final
 * value centres the column.
 */
#include "app/start/FailureScreen.h"

#include "data/FailureWords.h"
#include "data/Loc.h"
#include "data/Main.h"
#include "display/Quad.h"
#include "display/text/TextField.h"

namespace pictureboard {
namespace {

constexpr Rgb kTextColor = 0x565858;
constexpr Rgb kDetailColor = 0x8A8C8C;
constexpr double kTextShareOfWidth = 0.8;
constexpr double kButtonHeightInFonts = 2.6;
constexpr double kButtonWidthInHeights = 3.2;
constexpr double kSmallestTouchSide = 48;

/// The edition's text, or the English one while the texts cannot be read.
QString translated(const QString& key, const QString& english)
{
    const QString text = loc(key);
    return text.isEmpty() ? english : text;
}

QString reasonOf(const Failure& failure)
{
    // Specific words for the failure come first; only without them does the cause choose between
    // the two general sentences.
    const QString reason = reasonInWords(failure);
    if (!reason.isEmpty())
        return reason;
    return failure.cause == FailureCause::Missing
               ? "A file of the application is missing. Installing it again should mend this."
               : "Please try again.";
}

/// A plain button, for a screen that cannot count on the theme. It reports a touch that ends on it.
class QuitButton : public Container {
public:
    explicit QuitButton(const std::function<void()>& tapped)
    {
        // The height never falls below the smallest touch side. A font of 16 gives 41.6, so 48 is
        // used and the width is 153.6; a font of 20 gives 52 and a width of 166.4.
        const double height = std::max(kSmallestTouchSide, kButtonHeightInFonts * Main::MIDDLE_FONT_SIZE);
        const QSizeF box(kButtonWidthInHeights * height, height);
        add<Quad>(box, Main::COLORS.pink.menu);
        add<TextField>(
            box, translated("EXIT", "Exit"),
            TextFormat{
                .size = Main::MIDDLE_FONT_SIZE, .color = kWhite, .bold = true, .alignment = Qt::AlignCenter});
        setTouchGroup(true);
        connect(this, &DisplayObject::touched, this, [this, tapped](const TouchEvent& event) {
            const Touch* touch = event.touchOn(this, TouchPhase::Ended);
            // The place is taken in the button's own coordinates, where the box starts at (0, 0).
            // A finger that slid off before lifting does nothing.
            if (touch && QRectF({0, 0}, size()).contains(touch->location(this)))
                tapped();
        });
    }

    // front() relies on the quad that the constructor adds.
    QSizeF size() const { return childrenOfType<Quad>().front()->size(); }
};

}  // namespace

FailureScreen::FailureScreen(const Failure& failure)
{
    const QSizeF stage = Main::stageSize();
    add<Quad>(stage, Main::COLORS.pink.bg);

    auto* column = add<Container>();
    const double width = kTextShareOfWidth * stage.width();
    double bottom = 0;
    const auto addText = [&](const QString& text, const TextFormat& format) {
        auto* field = column->add<TextField>(QSizeF(width, stage.height()), text, format);
        field->setY(bottom);
        // The field starts as tall as the stage to give the text room to wrap, and is then cut to
        // the measured text. With text ending at 40 and a GAP of 10, the next field starts 50
        // lower.
        field->setSize({width, field->textBounds().bottom()});
        bottom += field->size().height() + Main::GAP;
    };
    const TextFormat words{
        .size = Main::MIDDLE_FONT_SIZE, .color = kTextColor, .alignment = Qt::AlignHCenter};
    TextFormat headline = words;
    headline.bold = true;
    addText(translated("START_FAILED", "Picture Board cannot start."), headline);
    addText(reasonOf(failure), words);
    addText(failure.message,
            {.size = Main::SMALL_FONT_SIZE, .color = kDetailColor, .alignment = Qt::AlignHCenter});

    auto* button = column->add<QuitButton>([this] { emit quitTapped(); });
    button->setPosition({(width - button->size().width()) / 2, bottom + Main::GAP});
    bottom = button->y() + button->size().height();
    // On a stage 600 high, a column of 400 starts at 100. One of 700 would start at -50, so the
    // maximum holds it at 0 and the headline stays in view.
    column->setPosition({(stage.width() - width) / 2, std::max(0.0, (stage.height() - bottom) / 2)});
}

}  // namespace pictureboard
