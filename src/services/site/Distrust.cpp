/*
 * Filters texts from the site by two methods. Addresses, stems and backgrounds must match a whole
 * pattern or come back empty, each wider check handing what it does not know to the next: picture
 * source or background, then asset, then web address. Lists, labels, texts and stage sizes are
 * instead cut or clamped into range.
 */
#include "services/site/Distrust.h"

#include "data/Main.h"
#include "data/StoredValues.h"

#include <QRegularExpression>

namespace pictureboard {
namespace {

constexpr int kLongestAddress = 2048;
constexpr int kLongestLabel = 200;
constexpr int kLongestText = 4000;
constexpr int kMostListEntries = 32;
constexpr double kSmallestStage = 200;
constexpr double kLargestStage = 16'384;

QRegularExpression whole(const QString& pattern)
{
    // Anchoring makes the pattern cover the entire text; otherwise a good piece inside a bad text
    // would be enough.
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern));
}

bool matches(const QRegularExpression& form, const QString& text)
{
    // The length is tested first, so an overlong text never reaches the expression.
    return text.size() <= kLongestAddress && form.match(text).hasMatch();
}

QString cut(const QString& text, int length)
{
    if (text.size() <= length)
        return text;
    // When the cut would fall inside a surrogate pair, the first half goes too: a label whose unit
    // 200 is a low surrogate keeps 199 units.
    return text.left(text[length].isLowSurrogate() ? length - 1 : length);
}

// Clamps each entry instead of refusing the list: "-5, 0.5, 3" between 0 and 1 gives 0, 0.5 and 1.
// Length and entry count are limited before any number is read.
QString numberList(const QString& text, double lowest, double highest)
{
    if (text.isEmpty() || text == kNullText)
        return {};
    QStringList entries = cut(text, kLongestText).split(", ").mid(0, kMostListEntries);
    for (QString& entry : entries)
        entry = storedText(std::clamp(storedFinite(entry), lowest, highest));
    return entries.join(", ");
}

}  // namespace

QString safeWebAddress(const QString& text)
{
    static const auto form = whole("https?://.+");
    const QString address = text.trimmed();
    return matches(form, address) && !QUrl(address).host().isEmpty() ? address : QString();
}

QString safeAddress(const QString& text)
{
    // A folder name takes no dots, so "assets/a/b.png" passes and "assets/../b.png" does not.
    static const auto asset = whole(R"((assets|en|ru)(/[\w-]+)+\.(png|jpg|xml))");
    return matches(asset, text) ? text : safeWebAddress(text);
}

QString safePictureSource(const QString& text)
{
    static const auto stem = whole(R"(\d\d_\d\d)");
    return matches(stem, text) ? text : safeAddress(text);
}

QString safeStemList(const QString& text)
{
    static const auto stems = whole(R"(\d\d_\d\d[\w, -]*)");
    return matches(stems, text) ? text : QString();
}

QString safeBackground(const QString& text)
{
    static const auto builtIn = whole(R"(st_\d{1,3}|\d{1,3}\.jpg|\d{1,10})");
    return matches(builtIn, text) ? text : safeAddress(text);
}

QString safeColorList(const QString& text)
{
    constexpr double kOwnColors = -1;
    return numberList(text, kOwnColors, kWhite);
}

QString safeGradientList(const QString& text)
{
    return numberList(text, 0, 1);
}

QString safeLabel(const QString& text)
{
    return cut(text, kLongestLabel);
}

QString safeText(const QString& text)
{
    return cut(text, kLongestText);
}

QSizeF safeStageSize(const QString& width, const QString& height)
{
    const QSizeF size(storedFinite(width), storedFinite(height));
    // One side of zero or less is enough for the template's size. Other sizes are clamped side by
    // side: 100 by 20000 becomes 200 by 16384.
    if (size.isEmpty())
        return {Main::TEMPLATE_W, Main::TEMPLATE_H};
    return size.expandedTo({kSmallestStage, kSmallestStage}).boundedTo({kLargestStage, kLargestStage});
}

}  // namespace pictureboard
