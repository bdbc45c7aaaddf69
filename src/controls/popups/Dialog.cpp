/*
 * Builds the framed panel from a DialogLook and runs its life: it slides in, takes presses and
 * closes once. The flag m_closing ties these together: close() sets it, and from then on the close
 * and save buttons do nothing and hitTest() keeps touches from the content. The answer is given
 * before the slide out, and dispose() comes last.
 */
#include "controls/popups/Dialog.h"

#include "controls/buttons/IconButton.h"
#include "controls/buttons/TextButton.h"
#include "controls/popups/SearchField.h"
#include "data/Loc.h"
#include "display/Stage.h"
#include "display/time/Tween.h"

namespace pictureboard {
namespace {

/// Where a dialog slides to, in heights of the stage.
constexpr double kSlideOutDepth = 1.5;

}  // namespace

Dialog::Dialog(const DialogLook& look)
    : Panel(look.title)
    , m_slideOutTime(look.slideOutTime)
{
    setSize(
        QSizeF(Main::STAGE_WIDTH * look.share.width(), Main::STAGE_HEIGHT * look.share.height()).toSize());
    body()->setBackground(Skin::color(look.colors.bg));
    header()->applyStyle();
    header()->setBackground(Skin::color(look.colors.header));
    header()->setGap(Main::GAP);

    if (look.closeButton) {
        auto* button = header()->leftItems()->add<IconButton>("btn_cancel");
        button->fitHeader();
        connect(button, &Button::triggered, this, [this] {
            if (!m_closing)
                cancel();
        });
    }
}

void Dialog::slideIn(double top)
{
    setY(Main::STAGE_HEIGHT);
    m_slide = tween(this, PANEL_POP_TIME).y(top).then([this] { emit opened(); });
}

DisplayObject* Dialog::hitTest(QPointF point)
{
    DisplayObject* hit = Panel::hitTest(point);
    // While the dialog is closing, a hit on a child is reported as a hit on the dialog itself. The
    // children get no more touches, yet the dialog still covers what lies behind it.
    return hit && m_closing ? this : hit;
}

TextButton* Dialog::addSaveButton(std::function<void()> save)
{
    auto* button = header()->rightItems()->add<TextButton>(
        loc("SAVE"), TextButtonLook{.icon = "btn_save", .header = true});
    connect(button, &Button::triggered, this, [this, save = std::move(save)] {
        if (!m_closing)
            save();
    });
    return button;
}

IconButton* Dialog::addHeaderButton(const QString& iconName)
{
    auto* button = header()->rightItems()->add<IconButton>(iconName);
    button->fitHeader();
    return button;
}

SearchField* Dialog::addSearchField(const QString& startingText)
{
    return header()->rightItems()->add<SearchField>(startingText);
}

void Dialog::close(const std::function<void()>& answer)
{
    // The flag is set before the answer runs, so a handler that calls close() again returns here
    // and gives no second answer.
    if (std::exchange(m_closing, true))
        return;
    // A slide in that still runs would work against the slide out, and would emit opened() for a
    // closed dialog.
    m_slide.stop();
    if (answer)
        answer();
    if (m_slideOutTime == 0 || !stage())
        return dispose();

    // Otherwise a text field in the dialog would keep the focus while it slides away.
    if (const DisplayObject* focus = stage()->focus(); focus && focus->isWithin(this))
        stage()->setFocus(nullptr);
    // On a stage 800 high the top edge goes to 1200, well below the bottom edge.
    tween(this, m_slideOutTime).y(kSlideOutDepth * Main::STAGE_HEIGHT).then([this] { dispose(); });
}

}  // namespace pictureboard
