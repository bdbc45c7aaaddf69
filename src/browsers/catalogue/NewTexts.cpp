/*
 * Makes straight and arc text elements from one common starting format.
 */
#include "browsers/catalogue/NewTexts.h"

#include "data/Main.h"
#include "elements/SimpleTextBox.h"
#include "elements/TextBox.h"

namespace pictureboard {
namespace {

// Needs at least one entry in Main::FONTS.
TextFormat startingFormat()
{
    return {.font = Main::FONTS.first(), .size = std::trunc(Main::MIDDLE_FONT_SIZE), .color = kBlack};
}

}  // namespace

std::unique_ptr<Element> newStraightText(const QString& text)
{
    // The box is half the stage each way: 500 by 300 on a stage of 1000 by 600.
    return std::make_unique<SimpleTextBox>(text, startingFormat(), QSizeF(Main::stageSize()) / 2);
}

std::unique_ptr<Element> newArcText(const QString& text)
{
    return std::make_unique<TextBox>(text, startingFormat());
}

}  // namespace pictureboard
