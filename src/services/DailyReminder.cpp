/*
 * Posts the daily reminder some time after start and follows the user's switch, which is kept in
 * the key-value store.
 */
#include "services/DailyReminder.h"

#include "data/Loc.h"
#include "display/time/Clock.h"
#include "platform/KeyValueStore.h"
#include "platform/device/Device.h"

namespace pictureboard {
namespace {

constexpr auto NOTIFICATION_CODE = "NOTIFICATION_CODE_001";
constexpr auto kStoppedKey = "stop_push";
constexpr double kDelay = 120;

void postReminder()
{
    device().postReminder({.code = NOTIFICATION_CODE,
                           .title = loc("NOTIF_TITLE"),
                           .body = loc("NOTIF_TEXT1"),
                           .actionLabel = "OK"});
}

}  // namespace

void scheduleDailyReminder(QObject* context)
{
    // The switch is read when the delay ends, so a stop chosen in the meantime still counts.
    frameClock().delayCall(context, kDelay, [] {
        if (!isReminderStopped())
            postReminder();
    });
}

bool isReminderStopped()
{
    // Anything but "true" means not stopped.
    return storedValue(kStoppedKey) == "true";
}

void setReminderStopped(bool stopped)
{
    // Setting the same choice again neither posts nor withdraws.
    if (stopped == isReminderStopped())
        return;
    // A choice that cannot be stored shows as undone when the options are next opened.
    std::ignore = storeValue(kStoppedKey, stopped ? "true" : "false");
    // The device follows the choice at once, whether or not it was stored.
    if (stopped)
        device().withdrawReminder(NOTIFICATION_CODE);
    else
        postReminder();
}

}  // namespace pictureboard
