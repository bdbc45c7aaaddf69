/*
 * Splits a stem by position and builds catalogue paths from it.
 */
#include "data/records/SymbolStem.h"

#include "data/StoredValues.h"

namespace pictureboard {

namespace {

constexpr int kPartLength = 2;

}  // namespace

int stemIndex(const QString& stem)
{
    // For "04_07" this reads "07" from position 3, giving 7; text that is no number gives 0.
    return storedWhole(stem.mid(kStemLength - kPartLength, kPartLength));
}

QString catalogueFolder(int scale)
{
    return QString("assets/symbols/%1x").arg(scale);
}

QString cataloguePath(const QString& stem, int scale, const QString& ending)
{
    return catalogueFolder(scale) + '/' + stem.left(kPartLength) + '/' + stem.left(kStemLength) + ending;
}

}  // namespace pictureboard
