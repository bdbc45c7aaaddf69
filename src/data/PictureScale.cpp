#include "data/PictureScale.h"

#include "platform/Storage.h"

#include <QImageReader>

#include <limits>

namespace pictureboard {
namespace {

/// A little softness does not show.
constexpr double kEnlargementUnseen = 1.1;

QString inFolder(const QString& address, const QString& folder)
{
    const qsizetype name = address.lastIndexOf('/') + 1;
    return address.left(name) + folder + '/' + address.mid(name);
}

/// How many times larger than shown the picture of the address is on its shorter side; 0 for none.
double reachOf(const QString& address, QSizeF shown)
{
    // The application's files do not change while it runs.
    static QHash<QString, QSize> sizes;
    if (!sizes.contains(address)) {
        const auto path = localPath(address);
        sizes.insert(address, path ? QImageReader(*path).size() : QSize());
    }
    const QSize size = sizes.value(address);
    if (!size.isValid())
        return 0;
    const auto reach = [](double side, double wanted) {
        return wanted > 0 ? side / wanted : std::numeric_limits<double>::infinity();
    };
    return std::min(reach(size.width(), shown.width()), reach(size.height(), shown.height()));
}

}  // namespace

QString atScale(const QString& address, int scale)
{
    if (scale == 1)
        return address;
    return inFolder(address, QString("%1x").arg(scale));
}

QString sharpCopy(const QString& address, QSizeF shown)
{
    QString nearest = address;
    double nearestReach = 0;
    for (const QString& copy :
         {address, atScale(address, 2), inFolder(address, "upright"), atScale(address, 4)}) {
        const double reach = reachOf(copy, shown);
        if (reach * kEnlargementUnseen >= 1)
            return copy;
        if (reach > nearestReach)
            std::tie(nearest, nearestReach) = std::pair(copy, reach);
    }
    return nearest;
}

}  // namespace pictureboard
