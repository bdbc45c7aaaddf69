#include "dialogs/text/FontRules.h"

#include "data/Main.h"

namespace pictureboard {
namespace {

// Main::FONTS lists the system fonts, then the coloured ones, then the plain ones.
constexpr int kFirstColoredFont = 3;
constexpr int kFirstPlainFont = 6;

}  // namespace

int fontIndex(const QString& font)
{
    return std::max(0, static_cast<int>(Main::FONTS.indexOf(font)));
}

bool isSystemFont(const QString& font)
{
    return fontIndex(font) < kFirstColoredFont;
}

TextFormat withFontRules(TextFormat format)
{
    const int index = fontIndex(format.font);
    format.font = Main::FONTS[index];
    if (isSystemFont(format.font))
        return format;

    format.bold = false;
    format.italic = false;
    if (index < kFirstPlainFont)
        format.color = kWhite;
    return format;
}

}  // namespace pictureboard
