#include "data/records/ElementRow.h"

#include <array>

namespace pictureboard {

namespace {

constexpr std::array kKindTexts{"Picture", "Badge", "SimpleTextBox", "TextBox"};

// Far beyond anything that fingers make on a screen.
constexpr double kFarthest = 1'000'000;
constexpr double kLargestBox = 32'768;
constexpr double kLargestScale = 1000;
constexpr double kLargestRotation = 10'000;
constexpr double kLargestFont = 2000;
constexpr double kLargestEffect = 256;

void limit(double& number, double lowest, double highest, double fallback = 0)
{
    number = std::isfinite(number) ? std::clamp(number, lowest, highest) : fallback;
}

}  // namespace

QString toText(ElementKind kind)
{
    return kKindTexts[static_cast<size_t>(kind)];
}

std::optional<ElementKind> elementKindOf(const QString& text)
{
    const auto found = std::ranges::find(kKindTexts, text);
    if (found == kKindTexts.end())
        return std::nullopt;
    return static_cast<ElementKind>(found - kKindTexts.begin());
}

ElementRow bounded(ElementRow row)
{
    limit(row.xpos, -kFarthest, kFarthest);
    limit(row.ypos, -kFarthest, kFarthest);
    limit(row.width, 0, kLargestBox);
    limit(row.height, 0, kLargestBox);
    limit(row.scalex, -kLargestScale, kLargestScale, 1);
    limit(row.scaley, -kLargestScale, kLargestScale, 1);
    limit(row.rotation, -kLargestRotation, kLargestRotation);
    limit(row.fontSize, 0, kLargestFont);
    limit(row.effect.filterSize, 0, kLargestEffect);
    limit(row.effect.filterSaturation, -1, 1);
    limit(row.effect.filterContrast, -1, 1);
    limit(row.effect.filterBrightness, -1, 1);
    limit(row.effect.filterHue, -1, 1);
    return row;
}

}  // namespace pictureboard
