/*
 * Sets up the dialog that the element browsers share and closes it with their result.
 */
#include "browsers/catalogue/ElementBrowser.h"

namespace pictureboard {

ElementBrowser::ElementBrowser(const QString& title)
    : Dialog({.colors = Main::COLORS.green, .title = title})
{
    body()->setPadding(Main::GAP);
    body()->setLayout(Column{.gap = Main::GAP, .horizontal = Align::Fill});
}

void ElementBrowser::closeWith(std::unique_ptr<Element> element)
{
    // Stored before closing, so that listeners of closed() find it in place.
    sample = std::move(element);
    close([this] { emit closed(); });
}

}  // namespace pictureboard
