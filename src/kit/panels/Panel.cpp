/*
 * Gives the header its style and title, and lets the body stretch below it.
 */
#include "kit/panels/Panel.h"

namespace pictureboard {

Panel::Panel(const QString& title)
    : LayoutGroup(Column{.horizontal = Align::Fill})
{
    m_header->setStyleName(kHeaderStyle);
    m_header->setTitle(title);
    m_body->setStretch();
}

}  // namespace pictureboard
