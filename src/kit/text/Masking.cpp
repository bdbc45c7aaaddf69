/*
 * Maps between a text and its masked form by counting grapheme ends, so that the number of dots
 * and the positions among them agree.
 */
#include "kit/text/Masking.h"

#include <QTextBoundaryFinder>

#include <functional>

namespace pictureboard {
namespace {

constexpr QChar kMaskCharacter = u'•';

/// Calls `visit` with the end of each character, in order, until it returns false.
void forEachCharacterEnd(const QString& text, const std::function<bool(int end)>& visit)
{
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype end = characters.toNextBoundary(); end > 0; end = characters.toNextBoundary()) {
        if (!visit(static_cast<int>(end)))
            return;
    }
}

}  // namespace

QString maskedText(const QString& text)
{
    return QString(maskedPosition(text, static_cast<int>(text.size())), kMaskCharacter);
}

int maskedPosition(const QString& text, int position)
{
    int count = 0;
    forEachCharacterEnd(text, [&](int end) {
        // For an e with a separate accent followed by x, the ends are 2 and 3: position 1 gives 0,
        // position 2 gives 1 and position 3 gives 2.
        if (end > position)
            return false;
        ++count;
        return true;
    });
    return count;
}

int unmaskedPosition(const QString& text, int maskedPosition)
{
    int position = 0;
    int count = 0;
    forEachCharacterEnd(text, [&](int end) {
        if (count == maskedPosition)
            return false;
        position = end;
        ++count;
        return true;
    });
    // A masked position beyond the last dot gives the end of the text.
    return position;
}

}  // namespace pictureboard
