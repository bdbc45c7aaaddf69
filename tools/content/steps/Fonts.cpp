/*
 * Plans the font files and the atlases of sample tiles, both from one XML list. readFonts turns
 * each font element into a hash of its attributes, where a missing attribute stays absent, so
 * callers test for it or give a default. planFonts copies the list and the faces it names, while
 * planFontTiles draws only fonts that have a title.
 */
#include "core/Lettering.h"
#include "core/Sources.h"
#include "core/Svg.h"
#include "steps/Steps.h"

#include <QXmlStreamReader>

namespace pictureboard::content {

namespace {

constexpr auto kList = "fonts/fonts.xml";

/// The attributes of one font of the list.
using Font = QHash<QString, QString>;

std::vector<Font> readFonts()
{
    std::vector<Font> fonts;
    QXmlStreamReader xml(readFile(kList));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"font")
            continue;
        Font& font = fonts.emplace_back();
        for (const QXmlStreamAttribute& attribute : xml.attributes())
            font.insert(attribute.name().toString(), attribute.value().toString());
    }
    // The loop ends on broken XML just as at the end of the list; only this check tells them
    // apart.
    if (xml.hasError())
        fail(QString("%1:%2: %3").arg(kList).arg(xml.lineNumber()).arg(xml.errorString()));
    return fonts;
}

/// Two large letters in the font's own colours, over its title.
Svg tileOf(const Font& font)
{
    // Also the default for fillBottom: a font with only fill="#f00" gets #f00 for both.
    const QString fill = font.value("fill", "#fff");
    return Svg::load("fonts/tile.svg")
        .replaced("{sample}", lettering("Aa", font["regular"], {64, 72}, 66, 100))
        .replaced("{title}", lettering(font["title"], font["regular"], {64, 109}, 25, 106))
        .replaced("{fill}", fill)
        .replaced("{fillBottom}", font.value("fillBottom", fill))
        .replaced("{outline}", font.value("outline", "none"));
}

}  // namespace

void planFonts(Plan& plan)
{
    plan.addCopy("assets/fonts/fonts.xml", kList);
    for (const Font& font : readFonts()) {
        for (const char* face : {"regular", "bold", "italic", "boldItalic"}) {
            const QString path = "assets/fonts/" + font[face];
            // Fonts may name the same file, which is planned once. A missing face would leave just
            // the folder as path.
            if (font.contains(face) && !plan.contains(path))
                plan.addCopy(path, findFont(font[face]));
        }
    }
}

void planFontTiles(Plan& plan)
{
    QHash<int, std::vector<Sprite>> tiles;
    for (const Font& font : readFonts()) {
        if (!font.contains("title"))
            continue;
        const Svg tile = tileOf(font);
        for (const int scale : kScales)
            tiles[scale].push_back({"font_" + font["name"], tile.picture(scale)});
    }
    for (const int scale : kScales)
        plan.addAtlas(iconFolder(scale) + "font-tiles", tiles[scale]);
}

}  // namespace pictureboard::content
