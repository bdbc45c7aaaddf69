#include "data/PictureScale.h"

namespace pictureboard {

QString atScale(const QString& address, int scale)
{
    if (scale == 1)
        return address;
    const qsizetype name = address.lastIndexOf('/') + 1;
    return address.left(name) + QString("%1x/").arg(scale) + address.mid(name);
}

}  // namespace pictureboard
