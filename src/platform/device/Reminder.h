#pragma once

#include <QString>

namespace pictureboard {

/// A notification that the device shows once a day, also while the application is not running.
struct Reminder {
    QString code;  ///< Letters, digits and underscores.
    QString title;
    QString body;
    QString actionLabel;
};

}  // namespace pictureboard
