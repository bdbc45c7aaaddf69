#pragma once

#include <QObject>

namespace pictureboard {

/// Called at every start, once the drawer is built: posts the daily reminder after a while in the foreground,
/// unless the user has stopped it.
void scheduleDailyReminder(QObject* context);

/// The options screen's "STOP_PUSH" switch, which outlives the run.
bool isReminderStopped();
/// Stopping withdraws the reminder and keeps later starts from posting it; undoing that posts it again.
void setReminderStopped(bool stopped);

}  // namespace pictureboard
