/*
 * Derives the box from the text: the constructor lays the text out in the given room, measures it,
 * and sets first the width and then the height.
 */
#include "elements/SimpleTextBox.h"

#include "data/Main.h"

namespace pictureboard {
namespace {

constexpr double kLongTextShare = 0.25;  ///< Of the stage's width.
constexpr double kLongTextRoom = 1.2;
constexpr double kRoom = 2;

}  // namespace

SimpleTextBox::SimpleTextBox(const QString& text, const TextFormat& format, QSizeF room)
    : TextElement(text, format)
    , m_body(add<TextField>(room, text, shownFormat()))
{
    m_body->setOverflow(TextOverflow::Shrink);

    const double textWidth = m_body->textBounds().width();
    const bool isLong = textWidth > kLongTextShare * Main::STAGE_WIDTH;
    // On a stage 1000 wide, a text of 200 gets a box of 400, while one of 300 counts as long and
    // gets 360.
    const double width = textWidth * (isLong ? kLongTextRoom : kRoom);
    m_body->setSize({width, room.height()});
    // The height is measured only now, since the new width can change it.
    m_body->setSize({width, m_body->textBounds().height() * kRoom});
    setCenteredSize(bodySize());
}

std::unique_ptr<Element> SimpleTextBox::clone() const
{
    return std::make_unique<SimpleTextBox>(text(), format(), bodySize());
}

void SimpleTextBox::setBodySize(QSizeF size)
{
    m_body->setSize({size.width(), size.height() > kTooLow ? size.height() : bodySize().height()});
    setCenteredSize(bodySize());
}

}  // namespace pictureboard
