#pragma once

#include "display/text/FontLibrary.h"
#include "display/text/TextFormat.h"

#include <QGlyphRun>
#include <QTextLayout>

#include <limits>
#include <vector>

namespace pictureboard {

constexpr double kNoWrap = std::numeric_limits<double>::infinity();

/// The glyphs of what a reader takes for one character, or of several that the font joined into one glyph,
/// as the text engine shaped and placed them.
struct GlyphCluster {
    QList<QGlyphRun> runs;  ///< At their places in the layout.
    /// The part of its line that it takes, in the block. The clusters of a line lie side by side in visual
    /// order, from the line's left end to its right end, and each is one line high.
    QRectF area;
};

/// A text shaped and broken into lines, with its corner at the origin. Its measures are exactly proportional
/// to the font size, so it can be drawn at any scale without its lines changing.
class TextBlock {
public:
    /// Line feeds and carriage returns start new lines; so does a line that would be wider than `wrapWidth`.
    TextBlock(const QString& text, const TextFormat& format, double wrapWidth = kNoWrap);

    /// Breaks the lines again, for another size or width. A word that is wider than a line is broken too,
    /// unless `breakWords` is false.
    void reflow(double fontSize, double wrapWidth, bool breakWords = true);

    /// The widest line by the height of all lines. An empty text is one line high.
    QSizeF size() const { return m_size * m_scale; }
    double fontSize() const { return m_format.size; }
    double lineHeight() const { return m_lineHeight * m_scale; }
    /// The rectangle beyond which no flourish or outline reaches.
    QRectF inkBounds() const;

    /// For an editor: positions in the layout, times layoutScale(), are positions in the block. The layout's
    /// text has one character for each of the given text, once CR LF pairs have become one.
    const QTextLayout& layout() const { return m_layout; }
    double layoutScale() const { return m_scale; }

    void paint(QPainter& painter) const;
    /// Paints only these glyphs of the layout, where the whole block would paint them.
    void paint(QPainter& painter, const QList<QGlyphRun>& runs) const;

    /// The clusters of every line, from left to right, line after line: right-to-left scripts and mixed lines
    /// in the order in which they show.
    std::vector<GlyphCluster> clusters() const;

private:
    void paintLettering(QPainter& painter, const QList<QGlyphRun>& runs, const Lettering& lettering) const;
    std::vector<GlyphCluster> clustersOf(const QTextLine& line) const;

    TextFormat m_format;
    std::optional<Lettering> m_lettering;
    QTextLayout m_layout;
    double m_scale = 1;
    double m_ascent = 0;
    double m_lineHeight = 0;
    QSizeF m_size;
};

/// The text, shortened and ending in an ellipsis if that is needed to fit a box.
QString elidedText(const QString& text, const TextFormat& format, QSizeF box, bool wordWrap);
/// As much of the start of a text as a box could show, however narrow its letters, so that a long text is
/// laid out only as far as it can show. All of it where the box is unbounded.
QStringView shownStart(const QString& text, const TextFormat& format, QSizeF box);

}  // namespace pictureboard
