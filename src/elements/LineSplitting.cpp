/*
 * Breaks text into lines in two passes: each paragraph is first filled word by word, then
 * neighbouring lines are evened out from the top down, so each pair starts from what the pair
 * above left.
 */
#include "elements/LineSplitting.h"

namespace pictureboard {
namespace {

QStringList fillLines(const QStringList& words, double maxWidth, const TextMeasure& widthOf)
{
    QStringList lines;
    QStringList line;
    for (qsizetype index = 0; index < words.size(); ++index) {
        line << words[index];
        if (widthOf(line.join(' ') + words.value(index + 1)) > maxWidth)
            lines << std::exchange(line, {}).join(' ');
    }
    return lines << line.join(' ');
}

void balance(QString& upper, QString& lower, const TextMeasure& widthOf)
{
    while (upper.contains(' ')) {
        const qsizetype blank = upper.lastIndexOf(' ');
        const QString longer = upper.mid(blank + 1) + ' ' + lower;
        if (widthOf(longer) >= widthOf(upper))
            return;
        lower = longer;
        upper.truncate(blank);
    }
}

}  // namespace

QStringList splitText(const QString& text, double maxWidth, const TextMeasure& widthOf)
{
    QStringList all;
    // Only '\r' separates paragraphs, so "\r\n" counts as one break.
    for (const QString& paragraph : QString(text).remove('\n').split('\r')) {
        QStringList lines = fillLines(paragraph.split(' '), maxWidth, widthOf);
        for (qsizetype lower = 1; lower < lines.size(); ++lower)
            balance(lines[lower - 1], lines[lower], widthOf);
        all << lines;
    }
    return all;
}

}  // namespace pictureboard
