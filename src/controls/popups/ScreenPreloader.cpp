/*
 * Fills the stage with a centred label and, on request, a button that ends the screen. showBusy()
 * opens it as a pop-up and returns the pointer by which the caller takes it down when the work is
 * done.
 */
#include "controls/popups/ScreenPreloader.h"

#include "controls/buttons/IconButton.h"
#include "data/Main.h"
#include "kit/panels/PopUps.h"
#include "theme/MyTheme.h"

namespace pictureboard {

ScreenPreloader::ScreenPreloader(const QString& text, CancelButton cancelButton)
    : LayoutGroup(Column{.horizontal = Align::Center, .vertical = Align::Center})
{
    setSize(QSizeF(Main::STAGE_WIDTH, Main::STAGE_HEIGHT));
    setPadding(Main::GAP);
    add<Label>(text, MyTheme::PROGRESS_LABEL);
    if (cancelButton == CancelButton::Hidden)
        return;

    auto* button = add<IconButton>("btn_cancel");
    setAnchors(button, {.top = Main::GAP, .right = Main::GAP});
    connect(button, &Button::triggered, this, [this] {
        // The signal goes out first, so that its handlers run before the screen is disposed.
        emit closed();
        dispose();
    });
}

ScreenPreloader* showBusy(const QString& text, ScreenPreloader::CancelButton cancelButton)
{
    return popUps().show<ScreenPreloader>(PopUpOptions::placed(), text, cancelButton);
}

}  // namespace pictureboard
