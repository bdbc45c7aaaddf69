/*
 * Lays out the colour table as a grid of quads, with one frame above them that marks a cell. The
 * quads themselves hold the colours: mark() searches them for a match and pickCell() reads the one
 * that was touched, so no row or column has to be worked out from a position.
 */
#include "controls/color/Palette.h"

#include "data/Main.h"
#include "display/Quad.h"
#include "display/shapes/Frame.h"

namespace pictureboard {
namespace {

constexpr double kFrameAlpha = 0.5;

/// Each line is a column of the grid, from top to bottom.
constexpr Rgb kColors[Palette::kColumns][Palette::kRows] = {
    {0xFFFFFF, 0xDDDDDD, 0xBBBBBB, 0x999999, 0x777777, 0x555555, 0x222222, 0x000000},
    {0xB0E0E6, 0xADD8E6, 0x87CEEB, 0x00BFFF, 0x1E90FF, 0x4169E1, 0x0000FF, 0x191970},
    {0x00FA9A, 0x00FF7F, 0x3CB371, 0x2E8B57, 0x228B22, 0x008000, 0x6B8E23, 0x006400},
    {0xF5F5DC, 0xFAFAD2, 0xEEE8AA, 0xFFFF00, 0xFFD700, 0xFFA500, 0xFF8C00, 0xB8860B},
    {0xFFE4C4, 0xFFE4B5, 0xFFA07A, 0xFA8072, 0xF08080, 0xCD5C5C, 0xA52A2A, 0xB22222},
    {0xFFDAB9, 0xF5DEB3, 0xF4A460, 0xFF6347, 0xFF4500, 0xFF0000, 0xD2691E, 0x800000},
    {0xFFC0CB, 0xFFB6C1, 0xDB7093, 0xFF00FF, 0xFF69B4, 0xFF1493, 0xD02090, 0x8B008B},
    {0xE6E6FA, 0xD8BFD8, 0xDDA0DD, 0xDA70D6, 0xBA55D3, 0x8A2BE2, 0x9932CC, 0x800080},
    {0xE8DDAF, 0xE8EFE8, 0xECEBE6, 0xFFF8DE, 0xFFFAC3, 0xFAF1A2, 0xF4F3B0, 0xFEE893},
    {0xCBB29E, 0xFFE19B, 0xFFE4B7, 0xFEE4CB, 0xFDD2C2, 0xFDCDA7, 0xF9C8CB, 0xF8CAD7},
    {0xAB9379, 0xF8CAD7, 0xD4A697, 0xE9D0E5, 0xC2A1DA, 0xCCB2D5, 0xB6B2D7, 0xAEB0D7},
    {0x997B57, 0x8CA4D4, 0xD1E2F4, 0xBAE3F7, 0xD6E9F8, 0xDBF2F8, 0xCEECEC, 0xC1E4DD},
    {0x817164, 0xD0EADD, 0xCCE6BF, 0xC5D9A6, 0xDBE9C6, 0xD7FBDF, 0xF0F6E8, 0xFEEAE9},
};

}  // namespace

Palette::Palette(QSizeF size)
{
    const double gap = Main::GAP / 2;
    // With a GAP of 10 and an area of 1050 by 490, the pitch is 80 by 60 and a cell 75 by 55. The
    // first column starts at 7.5 and the last ends at 1042.5, so both edges keep the same margin
    // before rounding.
    const QSizeF pitch((size.width() - Main::GAP) / kColumns, (size.height() - Main::GAP) / kRows);
    // Rounded to whole units once, so that all cells and the frame have the same size.
    const QSizeF cellSize = (pitch - QSizeF(gap, gap)).toSize();
    const QPointF corner(1.5 * gap, 1.5 * gap);

    // The cells are added column by column, and that order decides which of two equal colours
    // mark() finds. 0xF8CAD7 stands at the foot of one column and again in the next; the frame
    // goes to the earlier one.
    for (int column = 0; column < kColumns; ++column) {
        for (int row = 0; row < kRows; ++row) {
            const QPointF position = corner + QPointF(column * pitch.width(), row * pitch.height());
            // Each position is rounded from its full sum, so rounding errors do not add up across
            // the grid.
            add<Quad>(cellSize, kColors[column][row])->setPosition(position.toPoint());
        }
    }

    m_frame = add<Frame>(cellSize, kBlack, std::trunc(gap));
    m_frame->setAlpha(kFrameAlpha);
    // A touch on the marked cell has to reach the quad under the frame, as pickCell() accepts
    // nothing but a quad.
    m_frame->setTouchable(false);
    m_frame->setVisible(false);

    connect(this, &Palette::touched, this, &Palette::pickCell);
}

void Palette::mark(Rgb color)
{
    const auto cells = childrenOfType<Quad>();
    // Only an exact match counts, so a mixed colour that is merely close to a cell leaves the
    // frame hidden.
    const auto cell = std::ranges::find(cells, color, &Quad::color);
    m_frame->setVisible(cell != cells.end());
    if (cell != cells.end())
        m_frame->setPosition((*cell)->position());
}

void Palette::pickCell(const TouchEvent& event)
{
    const Touch* touch = event.touchOn(this, TouchPhase::Ended);
    // When no touch has ended here, or its target is not a cell, this is null and nothing is sent.
    if (const auto* cell = touch ? qobject_cast<Quad*>(touch->target.get()) : nullptr)
        emit picked(cell->color());
}

}  // namespace pictureboard
