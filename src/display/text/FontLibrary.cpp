#include "display/text/FontLibrary.h"

#include "platform/Storage.h"

#include <QFontDatabase>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <QXmlStreamReader>

#include <thread>

namespace pictureboard {
namespace {

constexpr int kBold = 1;
constexpr int kItalic = 2;
constexpr std::array kStyleAttributes{"regular", "bold", "italic", "boldItalic"};

std::optional<Lettering> letteringOf(const QXmlStreamAttributes& attributes)
{
    const auto color = [&](const char* name, const QColor& otherwise) {
        return attributes.hasAttribute(name) ? QColor::fromString(attributes.value(name)) : otherwise;
    };
    const QColor fill = color("fill", {});
    if (!fill.isValid())
        return std::nullopt;
    return Lettering{fill, color("fillBottom", fill), color("outline", Qt::transparent),
                     attributes.value("outlineWidth").toDouble()};
}

/// The system's own faces for the scripts that a font of ours may lack, as the text engine chooses them while
/// none of ours is open. Once one is, the engine may take a display face of ours for a script that it also
/// has, depending on which are open and on the user's language.
const QStringList& systemFallbacks()
{
    static const QStringList families = [] {
        // A letter of each script that a user's text may well be in.
        QTextLayout layout(QStringLiteral(u"Aa ЖΩ 中あ한 ابא ก"), QFont(QFont().defaultFamily()));
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        QStringList found;
        for (const QGlyphRun& run : layout.glyphRuns()) {
            if (const QString family = run.rawFont().familyName(); !found.contains(family))
                found.append(family);
        }
        return found;
    }();
    return families;
}

}  // namespace

FontLibrary& fonts()
{
    static FontLibrary library;
    return library;
}

void prepareSystemFonts()
{
    // The faces that finding the fallbacks opens stay open for as long as the thread that opened them lives,
    // and no text on the first screens needs them: a thread of its own closes them as it ends.
    std::thread([] { systemFallbacks(); }).join();
}

Result<> FontLibrary::load(const QString& folderAddress)
{
    const QString address = folderAddress + "/fonts.xml";
    const auto description = readFile(address);
    if (!description)
        return description.failure();
    // Before any of ours is open.
    systemFallbacks();

    m_typefaces.clear();
    QXmlStreamReader xml(*description);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"font")
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        Family family{.lettering = letteringOf(attributes)};
        for (size_t style = 0; style < kStyleAttributes.size(); ++style) {
            if (!attributes.hasAttribute(kStyleAttributes[style]))
                continue;
            const QString file = folderAddress + '/' + attributes.value(kStyleAttributes[style]).toString();
            if (!fileExists(file))
                return Failure{file + " is missing", FailureCause::Missing};
            family.paths[style] = *localPath(file);
        }
        m_families.insert(attributes.value("name").toString(), family);
    }
    if (xml.hasError())
        return Failure{address + ": " + xml.errorString()};
    return {};
}

Typeface FontLibrary::typeface(const QString& name, bool bold, bool italic)
{
    const std::pair key(name, (bold ? kBold : 0) | (italic ? kItalic : 0));
    auto known = m_typefaces.constFind(key);
    if (known == m_typefaces.cend())
        known = m_typefaces.insert(key, lookUp(name, key.second));
    return *known;
}

Typeface FontLibrary::lookUp(const QString& name, int wanted)
{
    const Family family = m_families.value(name);
    QFont font(name);
    int missing = wanted;
    for (const int style : {wanted, wanted & kBold, wanted & kItalic, 0}) {
        if (!family.paths[style].isEmpty()) {
            font = fontOfFile(family.paths[style]);
            missing = wanted & ~style;
            break;
        }
    }
    // Behind a family that the system lacks, the emoji font would come first, with spaces and digits of its
    // own that are far wider than a text's.
    if (!QFontDatabase::hasFamily(font.family()))
        font.setFamily(font.defaultFamily());
    // The system's first choice for an emoji would be a font with black outlines of them. Every other
    // script comes from the same regular face, whatever the user's language or the fonts opened so far.
    font.setFamilies(QStringList{font.family(), "Noto Color Emoji"} + systemFallbacks());
    // The text engine thickens or slants a face that has no such style.
    if (missing & kBold)
        font.setWeight(std::max(font.weight(), QFont::Bold));
    if (missing & kItalic)
        font.setItalic(true);
    return {font, family.lettering};
}

bool FontLibrary::hasFace(const QString& name, bool bold, bool italic) const
{
    const auto family = m_families.constFind(name);
    return family == m_families.cend() ||
           !family->paths[(bold ? kBold : 0) | (italic ? kItalic : 0)].isEmpty();
}

const QFont& FontLibrary::fontOfFile(const QString& path)
{
    if (!m_openFiles.contains(path)) {
        const QRawFont face(path, 1);
        QFont font(QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(path)).value(0));
        font.setWeight(static_cast<QFont::Weight>(face.weight()));
        font.setStyle(face.style());
        m_openFiles.insert(path, font);
        // The system has one family more, which a name looked up before may have fallen back from.
        m_typefaces.clear();
    }
    return m_openFiles[path];
}

}  // namespace pictureboard
