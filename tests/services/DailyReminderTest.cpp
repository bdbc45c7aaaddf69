/*
 * Checks on a fake device that the daily reminder is posted after its wait and that stopping it
 * takes effect at once and outlasts a restart.
 */
#include "services/DailyReminder.h"

#include "data/Loc.h"
#include "display/time/Clock.h"
#include "support/data/LoadedData.h"
#include "support/platform/FakeDevice.h"

#include <gtest/gtest.h>

namespace pictureboard {
namespace {

class DailyReminderTest : public testing::Test {
protected:
    LoadedData data;
    FakeDevice fake;
    QObject context;
};

TEST_F(DailyReminderTest, IsPostedAfterAWhileInTheForeground)
{
    scheduleDailyReminder(&context);
    // 119 is too early and 119 + 2 = 121 late enough, so the wait ends between the two.
    frameClock().advance(119);
    EXPECT_TRUE(fake.reminders.isEmpty());
    frameClock().advance(2);
    EXPECT_EQ(fake.reminders.value("NOTIFICATION_CODE_001").body, loc("NOTIF_TEXT1"));
}

TEST_F(DailyReminderTest, StaysAwayWhileItIsStopped)
{
    scheduleDailyReminder(&context);
    frameClock().advance(121);
    // Stopping also takes back a reminder that was already posted.
    setReminderStopped(true);
    EXPECT_TRUE(fake.reminders.isEmpty());

    data.restart();
    scheduleDailyReminder(&context);
    frameClock().advance(121);
    EXPECT_TRUE(fake.reminders.isEmpty());

    // The wait is over by now, so allowing reminders posts one without the clock moving again.
    setReminderStopped(false);
    EXPECT_EQ(fake.reminders.size(), 1);
}

}  // namespace
}  // namespace pictureboard
