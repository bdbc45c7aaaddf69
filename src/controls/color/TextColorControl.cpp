#include "controls/color/TextColorControl.h"

#include "display/text/FontLibrary.h"

namespace pictureboard {
namespace {

/// A colour of a font's own, tinted as a text of that colour tints it.
QColor tinted(const QColor& own, Rgb tint)
{
    return QColor::fromRgbF(own.redF() * qRed(tint) / 255, own.greenF() * qGreen(tint) / 255,
                            own.blueF() * qBlue(tint) / 255);
}

}  // namespace

void TextColorControl::showColorOf(const TextFormat& format)
{
    const std::optional<Lettering> lettering =
        fonts().typeface(format.font, format.bold, format.italic).lettering;
    if (!lettering)
        return setColor(format.color);
    // Halfway down its fill, from the top colour to the bottom one.
    const QColor top = tinted(lettering->fillTop, format.color);
    const QColor bottom = tinted(lettering->fillBottom, format.color);
    const QColor middle =
        QColor::fromRgbF((top.redF() + bottom.redF()) / 2, (top.greenF() + bottom.greenF()) / 2,
                         (top.blueF() + bottom.blueF()) / 2);
    setColor(format.color, middle.rgb() & kWhite);
}

}  // namespace pictureboard
