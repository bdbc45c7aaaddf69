/*
 * Turns a line of text into SVG path data, so that whoever draws it needs no font. The glyphs are
 * outlined at one fixed size, joined into a single path, and then scaled and centred in one
 * transform.
 */
#include "core/Lettering.h"

#include "core/Sources.h"

#include <QDirIterator>
#include <QPainterPath>
#include <QRawFont>
#include <QTransform>

namespace pictureboard::content {

namespace {

constexpr double kOutlineSize = 1000;

QHash<QString, QString> installedFonts()
{
    QHash<QString, QString> paths;
    for (const char* folder : {"node_modules/@expo-google-fonts", "/usr/share/fonts/truetype/liberation2",
                               "/usr/share/fonts/truetype/open-sans"}) {
        for (QDirIterator files(folder, {"*.ttf"}, QDir::Files, QDirIterator::Subdirectories);
             files.hasNext();) {
            const QFileInfo file = files.nextFileInfo();
            // Files are known by name alone, so one found later replaces an earlier one of the
            // same name.
            paths.insert(file.fileName(), file.filePath());
        }
    }
    return paths;
}

QPainterPath outlineOf(const QString& text, const QRawFont& font)
{
    const QList<quint32> glyphs = font.glyphIndexesForString(text);
    // There is one advance for each glyph, kerning included, and the pen adds them up along the
    // line.
    const QList<QPointF> advances = font.advancesForGlyphIndexes(glyphs, QRawFont::KernedAdvances);
    QPainterPath outline;
    QPointF pen;
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        outline.addPath(font.pathForGlyph(glyphs[i]).translated(pen));
        pen += advances[i];
    }
    return outline;
}

QString pathData(const QPainterPath& path)
{
    // A curve is one CurveTo element followed by two data elements. The space for those carries on
    // the same command, as in "C1 2 3 4 5 6".
    constexpr const char* kCommands = "MLC ";  // By QPainterPath::ElementType.
    QString data;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        data += QString("%1%2 %3").arg(kCommands[element.type]).arg(element.x).arg(element.y);
    }
    return data;
}

}  // namespace

QString findFont(const QString& fileName)
{
    static const QHash<QString, QString> paths = installedFonts();
    if (!paths.contains(fileName))
        fail("there is no font " + fileName);
    return paths[fileName];
}

QString lettering(const QString& text, const QString& fontFileName, QPointF anchor, double size,
                  double maxWidth)
{
    const QRawFont font(findFont(fontFileName), kOutlineSize, QFont::PreferNoHinting);
    if (!font.isValid())
        fail("cannot read the font " + fontFileName);
    const QPainterPath outline = outlineOf(text, font);
    const QRectF bounds = outline.boundingRect();
    // Size 50 gives 0.05. An outline 4000 wide with a `maxWidth` of 100 gives 0.025, and the
    // smaller one wins.
    const double scale = std::min(size / kOutlineSize, maxWidth / bounds.width());
    QTransform placement = QTransform::fromTranslate(anchor.x(), anchor.y());
    // The transform added last applies first: the outline is centred in its own units, then
    // scaled, then moved to the anchor. Its height is not shifted, so the baseline stays on the
    // anchor.
    placement.scale(scale, scale).translate(-bounds.center().x(), 0);
    return pathData(placement.map(outline));
}

}  // namespace pictureboard::content
