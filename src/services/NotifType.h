#pragma once

#include <QString>

namespace pictureboard {

/// The kinds of toast.
enum class NotifType { Caution, Error, Info, Success };

/// The name of the kind's icon texture.
inline QString iconName(NotifType type)
{
    constexpr const char* kNames[] = {"notif_caution", "notif_error", "notif_info", "notif_success"};
    return kNames[int(type)];
}

}  // namespace pictureboard
