#pragma once

#include "platform/Result.h"

#include <QColor>
#include <QFont>
#include <QHash>

#include <array>
#include <optional>

namespace pictureboard {

/// The colours of a font that has its own.
struct Lettering {
    QColor fillTop;
    QColor fillBottom;
    QColor outline;
    double outlineWidth = 0;  ///< As a fraction of the font size.
};

struct Typeface {
    QFont font;
    std::optional<Lettering> lettering;
};

/// The fonts that ship with the application, by the names that texts and templates use. Characters that a
/// font lacks come from the system's fonts.
class FontLibrary {
public:
    /// Reads fonts.xml of a folder. Each font file is opened when it is first used.
    Result<> load(const QString& folderAddress);

    /// A style without a face of its own is made up by the text engine. Each is looked up once: asking the
    /// system whether it has a family takes longer than laying out a short text.
    Typeface typeface(const QString& name, bool bold, bool italic);
    /// Whether the font has a face of its own for that style. A family of the system counts as having all.
    bool hasFace(const QString& name, bool bold, bool italic) const;

private:
    struct Family {
        std::array<QString, 4> paths;  ///< Regular, bold, italic, bold italic; empty where there is none.
        std::optional<Lettering> lettering;
    };

    Typeface lookUp(const QString& name, int wanted);
    const QFont& fontOfFile(const QString& path);

    QHash<QString, Family> m_families;
    QHash<QString, QFont> m_openFiles;
    QHash<std::pair<QString, int>, Typeface> m_typefaces;
};

FontLibrary& fonts();

/// Asks the system for its fonts and for the faces that it falls back to, which takes a while, on any thread.
/// FontLibrary::load() does it where it has not been done; done before, it lets the window open meanwhile.
void prepareSystemFonts();

}  // namespace pictureboard
