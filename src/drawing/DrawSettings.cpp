/*
 * Translates between the saved options and the styles that strokes are drawn with. Reading checks
 * each texture name, cap and size and puts a start value or a limit in place of what doesn't fit,
 * so callers need no checks of their own. Writing saves a whole style together with its mode.
 */
#include "drawing/DrawSettings.h"

#include "data/Main.h"
#include "data/StoredValues.h"
#include "display/assets/AssetStore.h"

namespace pictureboard {
namespace {

// What stands in for a stored value that makes no sense.
const QString kStartTexture = "tex_1";
const QString kStartPattern = "pt_4";
constexpr double kStartSize = 11;
constexpr double kStartDensity = 0.05;

bool isAssetOf(const QString& prefix, const QString& name)
{
    // The prefix keeps out textures that exist but serve another purpose, such as a pattern where
    // a line texture is due.
    return name.startsWith(prefix) && assets().hasTexture(name);
}

Cap capOf(int code)
{
    // The range is checked before the cast, with Plain as the highest cap. Codes such as -1 or one
    // above Plain become Plain.
    return code >= 0 && code <= static_cast<int>(Cap::Plain) ? static_cast<Cap>(code) : Cap::Plain;
}

/// A value below the range is kept, because the start values lie there on a wide screen.
double usable(double stored, double least, const SliderRange& range, double fallback)
{
    // NaN fails the comparison and so also gives the fallback. For a density, with least 0 and
    // maximum 0.1, a stored 0.5 becomes 0.1, 0 stays, and -1 becomes 0.05.
    return stored >= least ? std::min(stored, range.maximum) : fallback;
}

}  // namespace

SliderRange thicknessRange()
{
    // Both ends are whole numbers: a gap of 12 gives 4 to 48.
    return {std::trunc(Main::GAP * 0.4), std::trunc(Main::GAP * 4)};
}

SliderRange stampSizeRange()
{
    return {Main::GAP * 0.5, Main::GAP * 7, 2};
}

SliderRange dispersionRange()
{
    return {0, Main::GAP * 5, 2};
}

SliderRange densityRange()
{
    return {0.01, 0.1, 0.005};
}

LineStyle storedLineStyle()
{
    // A thickness that was chosen goes before the saved one, which has lost its fraction.
    const double thickness = Main::CHOSEN_THICKNESS.value_or(Main::SIZE_LINE);
    LineStyle style{.thickness = usable(thickness, 1, thicknessRange(), kStartSize),
                    .leftType = capOf(Main::LEFT_LINE),
                    .rightType = capOf(Main::RIGHT_LINE),
                    .repeat = Main::MODE_LINE};
    // One option holds either a color, written as a number, or a texture's name. Text that is
    // empty or gives no finite number is taken as a name, and an unknown name becomes the start
    // texture.
    if (!Main::LAST_LINE.isEmpty() && std::isfinite(storedNumber(Main::LAST_LINE)))
        style.color = storedColor(Main::LAST_LINE);
    else
        style.textureName = isAssetOf(kLineTexturePrefix, Main::LAST_LINE) ? Main::LAST_LINE : kStartTexture;
    return style;
}

SprayStyle storedSprayStyle()
{
    return {.textureName = isAssetOf(kPatternPrefix, Main::LAST_PATTERN) ? Main::LAST_PATTERN : kStartPattern,
            .size = usable(Main::PAT_SIZE_1, 1, stampSizeRange(), kStartSize),
            .dispersion = usable(Main::PAT_SIZE_2, 0, dispersionRange(), kStartSize),
            .density = usable(Main::PAT_SIZE_3, 0, densityRange(), kStartDensity),
            .randomizeRotation = Main::PAT_ROTATE,
            .randomizeSize = Main::PAT_CHANGE_SIZE};
}

void storeStyle(const LineStyle& style)
{
    Main::chooseThickness(style.thickness);
    // The color is written in decimal digits, which is how `storedLineStyle` tells it from a
    // texture's name.
    Main::saveOpts({{Option::Line, style.isTexture() ? style.textureName : QString::number(style.color)},
                    {Option::Mode, QVariant::fromValue(DrawMode::Line)},
                    {Option::LeftLine, static_cast<int>(style.leftType)},
                    {Option::RightLine, static_cast<int>(style.rightType)},
                    {Option::ModeLine, style.repeat},
                    {Option::SizeLine, static_cast<int>(style.thickness)}});
}

void storeStyle(const SprayStyle& style)
{
    Main::saveOpts({{Option::Mode, QVariant::fromValue(DrawMode::Spray)},
                    {Option::Pattern, style.textureName},
                    {Option::PatSize1, style.size},
                    {Option::PatSize2, style.dispersion},
                    {Option::PatSize3, style.density},
                    {Option::PatRotate, style.randomizeRotation},
                    {Option::PatChangeSize, style.randomizeSize}});
}

}  // namespace pictureboard
