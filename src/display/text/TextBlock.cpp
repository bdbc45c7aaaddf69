#include "display/text/TextBlock.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextBoundaryFinder>

#include <numeric>
#include <optional>
#include <ranges>

namespace pictureboard {
namespace {

/// Every text is laid out at this size and scaled from there.
constexpr int kLayoutSize = 48;
constexpr double kWidestLine = 1e6;
/// A box measured from a text must hold that text again.
constexpr double kWidthTolerance = 0.05;

QString withLineSeparators(QString text)
{
    return text.replace("\r\n", "\n").replace('\r', '\n').replace('\n', QChar::LineSeparator);
}

/// The share of the spare width that lies left of a line.
double leftShare(Qt::Alignment alignment)
{
    if (alignment & Qt::AlignHCenter)
        return 0.5;
    return alignment & Qt::AlignRight ? 1 : 0;
}

QColor tinted(const QColor& color, Rgb tint)
{
    return {color.red() * qRed(tint) / 255, color.green() * qGreen(tint) / 255,
            color.blue() * qBlue(tint) / 255, color.alpha()};
}

/// The left end of the leftmost glyph, in the layout.
double leftOf(const QList<QGlyphRun>& runs)
{
    double left = std::numeric_limits<double>::infinity();
    for (const QGlyphRun& run : runs) {
        for (const QPointF& position : run.positions())
            left = std::min(left, position.x());
    }
    return left;
}

/// Whether a glyph of the one lies, in the same font, at the same place as one of the other.
bool sharesGlyph(const QList<QGlyphRun>& one, const QList<QGlyphRun>& other)
{
    for (const QGlyphRun& first : one) {
        for (const QGlyphRun& second : other) {
            if (first.rawFont() != second.rawFont())
                continue;
            const auto firstGlyphs = first.glyphIndexes();
            const auto secondGlyphs = second.glyphIndexes();
            for (qsizetype a = 0; a < firstGlyphs.size(); ++a) {
                for (qsizetype b = 0; b < secondGlyphs.size(); ++b) {
                    if (firstGlyphs[a] == secondGlyphs[b] && first.positions()[a] == second.positions()[b])
                        return true;
                }
            }
        }
    }
    return false;
}

bool isPictureFont(const QRawFont& font)
{
    return !font.fontTable("CBLC").isEmpty() || !font.fontTable("COLR").isEmpty();
}

}  // namespace

TextBlock::TextBlock(const QString& text, const TextFormat& format, double wrapWidth)
    : m_format(format)
{
    auto [font, lettering] = fonts().typeface(format.font, format.bold, format.italic);
    font.setPixelSize(kLayoutSize);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    m_lettering = lettering;

    const QFontMetricsF metrics(font);
    m_ascent = metrics.ascent();
    m_lineHeight = metrics.height();
    m_layout.setFont(font);
    m_layout.setText(withLineSeparators(text));
    m_layout.setCacheEnabled(true);
    reflow(format.size, wrapWidth);
}

void TextBlock::reflow(double fontSize, double wrapWidth, bool breakWords)
{
    m_format.size = fontSize > 1 ? std::min(fontSize, kWidestLine) : 1;
    m_scale = m_format.size / kLayoutSize;

    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    // A text reads in the direction of its first letters, whatever the application's, so that its
    // punctuation, and an ellipsis that shortens it, stand where its reading puts them.
    option.setTextDirection(Qt::LayoutDirectionAuto);
    option.setUseDesignMetrics(true);
    // A text that does not wrap is one line for each paragraph, however long it is.
    if (std::isinf(wrapWidth))
        option.setWrapMode(QTextOption::NoWrap);
    else
        option.setWrapMode(breakWords ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::WordWrap);
    m_layout.setTextOption(option);

    const double lineWidth = std::min(kWidestLine, std::max(0.0, wrapWidth / m_scale) + kWidthTolerance);
    double widest = 0;
    m_layout.beginLayout();
    for (QTextLine line = m_layout.createLine(); line.isValid(); line = m_layout.createLine()) {
        line.setLineWidth(lineWidth);
        widest = std::max(widest, line.naturalTextWidth());
    }
    m_layout.endLayout();

    // Baselines are evenly spaced, whatever the height of a fallback font.
    for (int index = 0; index < m_layout.lineCount(); ++index) {
        QTextLine line = m_layout.lineAt(index);
        line.setPosition({(widest - line.naturalTextWidth()) * leftShare(m_format.alignment),
                          index * m_lineHeight + m_ascent - line.ascent()});
    }
    m_size = {widest, std::max(m_layout.lineCount(), 1) * m_lineHeight};
}

QRectF TextBlock::inkBounds() const
{
    const double sideways = 0.6 * fontSize();
    const double upright = 0.3 * fontSize();
    return QRectF({0, 0}, size()).marginsAdded({sideways, upright, sideways, upright});
}

void TextBlock::paint(QPainter& painter) const
{
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.scale(m_scale, m_scale);
    painter.setPen(toQColor(m_format.color));
    if (m_lettering)
        paintLettering(painter, m_layout.glyphRuns(), *m_lettering);
    else
        m_layout.draw(&painter, {0, 0});
    painter.restore();
}

void TextBlock::paint(QPainter& painter, const QList<QGlyphRun>& runs) const
{
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.scale(m_scale, m_scale);
    painter.setPen(toQColor(m_format.color));
    if (m_lettering) {
        paintLettering(painter, runs, *m_lettering);
    } else {
        for (const QGlyphRun& run : runs)
            painter.drawGlyphRun({0, 0}, run);
    }
    painter.restore();
}

std::vector<GlyphCluster> TextBlock::clusters() const
{
    std::vector<GlyphCluster> all;
    for (int index = 0; index < m_layout.lineCount(); ++index) {
        for (GlyphCluster& cluster : clustersOf(m_layout.lineAt(index)))
            all.push_back(std::move(cluster));
    }
    return all;
}

std::vector<GlyphCluster> TextBlock::clustersOf(const QTextLine& line) const
{
    // Graphemes in logical order, each joined to the one before when the font made one glyph of both.
    struct Piece {
        int start;
        QList<QGlyphRun> runs;
        double left = 0;
    };
    std::vector<Piece> pieces;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, m_layout.text());
    const int end = line.textStart() + line.textLength();
    graphemes.setPosition(line.textStart());
    for (int start = line.textStart(); start < end;) {
        const int next = std::min(static_cast<int>(graphemes.toNextBoundary()), end);
        if (next <= start)
            break;
        const QList<QGlyphRun> runs = line.glyphRuns(start, next - start);
        if (!pieces.empty() && sharesGlyph(pieces.back().runs, runs))
            pieces.back().runs = line.glyphRuns(pieces.back().start, next - pieces.back().start);
        else if (!runs.isEmpty())
            pieces.push_back({start, runs});
        start = next;
    }
    for (Piece& piece : pieces)
        piece.left = leftOf(piece.runs);
    std::ranges::stable_sort(pieces, {}, &Piece::left);

    // Each cluster reaches to the next one, so that kerning and joining stay where the engine put them.
    const double top = line.lineNumber() * m_lineHeight;
    const double rightEnd = line.x() + std::max(line.naturalTextWidth(), line.horizontalAdvance());
    const QTransform toBlock = QTransform::fromScale(m_scale, m_scale);
    std::vector<GlyphCluster> clusters;
    for (std::size_t index = 0; index < pieces.size(); ++index) {
        const double left = index == 0 ? std::min(line.x(), pieces[0].left) : pieces[index].left;
        const double right = index + 1 < pieces.size() ? pieces[index + 1].left : rightEnd;
        const QRectF area(left, top, std::max(0.0, right - left), m_lineHeight);
        clusters.push_back({std::move(pieces[index].runs), toBlock.mapRect(area)});
    }
    return clusters;
}

void TextBlock::paintLettering(QPainter& painter, const QList<QGlyphRun>& runs,
                               const Lettering& lettering) const
{
    QPainterPath letters;
    letters.setFillRule(Qt::WindingFill);
    for (const QGlyphRun& run : runs) {
        const QRawFont font = run.rawFont();
        if (isPictureFont(font)) {
            painter.drawGlyphRun({0, 0}, run);
            continue;
        }
        const auto glyphs = run.glyphIndexes();
        const auto positions = run.positions();
        for (qsizetype index = 0; index < glyphs.size(); ++index)
            letters.addPath(font.pathForGlyph(glyphs[index]).translated(positions[index]));
    }

    // The fill covers the inner half of the stroke.
    const QPen outline(tinted(lettering.outline, m_format.color), 2 * lettering.outlineWidth * kLayoutSize,
                       Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    if (lettering.outlineWidth > 0)
        painter.strokePath(letters, outline);

    QLinearGradient fill(0, 0, 0, m_lineHeight);
    fill.setSpread(QGradient::RepeatSpread);
    fill.setColorAt(0.25, tinted(lettering.fillTop, m_format.color));
    fill.setColorAt(0.8, tinted(lettering.fillBottom, m_format.color));
    painter.fillPath(letters, fill);
}

QString elidedText(const QString& text, const TextFormat& format, QSizeF box, bool wordWrap)
{
    const auto fits = [&](const QString& candidate) {
        TextBlock block(candidate, format);
        // Words stay whole: one that is wider than the box is cut short like the text.
        block.reflow(format.size, wordWrap ? box.width() : kNoWrap, false);
        return block.size().width() <= box.width() + 0.5 &&
               block.size().height() <= std::max(box.height(), block.lineHeight()) + 0.5;
    };
    const QStringView start = shownStart(text, format, box);
    if (start.size() == text.size() && fits(text))
        return text;

    const auto shortened = [&](qsizetype length) {
        const bool splitsPair = length > 0 && start[length - 1].isHighSurrogate();
        return start.left(length).chopped(splitsPair ? 1 : 0).trimmed().toString() + u'…';
    };
    const auto longestFitting = [&](const std::vector<qsizetype>& lengths) -> std::optional<qsizetype> {
        const auto tooLong =
            std::ranges::partition_point(lengths, [&](qsizetype length) { return fits(shortened(length)); });
        return tooLong == lengths.begin() ? std::nullopt : std::optional(*std::prev(tooLong));
    };

    // The text is cut where a line may break, so that no word is cut: only one that is wider than the box by
    // itself is, like the text.
    std::vector<qsizetype> breaks;
    QTextBoundaryFinder lineBreaks(QTextBoundaryFinder::Line, start.toString());
    for (qsizetype at = lineBreaks.toNextBoundary(); at > 0; at = lineBreaks.toNextBoundary()) {
        if (at < start.size())
            breaks.push_back(at);
    }
    if (const std::optional<qsizetype> length = longestFitting(breaks))
        return shortened(*length);
    std::vector<qsizetype> letters(std::max<qsizetype>(start.size() - 1, 0));
    std::iota(letters.begin(), letters.end(), 1);
    return shortened(longestFitting(letters).value_or(0));
}

QStringView shownStart(const QString& text, const TextFormat& format, QSizeF box)
{
    // No letter is narrower than this share of the size, nor any line lower than this share.
    constexpr double kNarrowestLetter = 0.1;
    constexpr double kLowestLine = 0.8;
    const double size = std::max(format.size, 1.0);
    const double lines = std::floor(box.height() / (kLowestLine * size)) + 1;
    const double letters = std::floor(box.width() / (kNarrowestLetter * size)) + 1;
    const double most = lines * letters;
    if (!std::isfinite(most) || most >= static_cast<double>(text.size()))
        return text;
    return QStringView(text).left(static_cast<qsizetype>(most));
}

}  // namespace pictureboard
