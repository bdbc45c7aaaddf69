/*
 * Turns a random UUID into upper-case text without its braces.
 */
#include "platform/Guid.h"

#include <QUuid>

namespace pictureboard {

QString newGuid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

}  // namespace pictureboard
