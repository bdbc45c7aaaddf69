#pragma once

#include <QDBusConnection>

#include <functional>

namespace pictureboard {

/// Gives the connection to the desktop's services. It is asked for only when one is needed, so that start-up
/// does not wait for the bus.
using SessionBus = std::function<QDBusConnection()>;

}  // namespace pictureboard
