/*
 * Checks that misuse of the program's single objects ends the process with a message that names
 * the mistake. One test uses them before they exist; the other makes a second instance, nests a
 * step or queues a control too early. A case pairs a function with a pattern, and EXPECT_DEATH
 * runs the function in a child process, so the next case starts untouched.
 */
#include "data/LoadData.h"
#include "display/Stage.h"
#include "display/gpu/Gpu.h"
#include "kit/Control.h"
#include "kit/layout/LayoutQueue.h"
#include "platform/Process.h"
#include "platform/device/Device.h"

#include <gmock/gmock.h>

namespace pictureboard {
namespace {

TEST(Globals, AUseBeforeCreationEndsTheProcessNamingWhatWasMissing)
{
    // The threadsafe style starts the test program anew for the child instead of going on from a
    // bare fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::pair<std::function<void()>, const char*> cases[]{
        {[] { currentStage(); }, R"(currentStage\(\) is used while there is no Stage)"},
        {[] { currentGpu(); }, R"(currentGpu\(\) is used while there is no Gpu)"},
        {[] { device(); }, R"(device\(\) is used while there is no Device)"},
        {[] { LoadData::conn->post("SELECT 1", {}); },
         "The catalogue's connection is used before it is made"},
        {[] { LoadData::connUser->post("SELECT 1", {}); }, "The user database's connection is used before"},
    };
    for (const auto& [use, message] : cases)
        EXPECT_DEATH(use(), message);
}

TEST(Globals, ASecondOfWhatThereIsOneOfEndsTheProcessNamingIt)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The first object has a name, so it still lives when the second is made. The control is a
    // temporary that lives until add returns.
    const std::pair<std::function<void()>, const char*> cases[]{
        {[] { const Stage first(QSize(8, 8)), second(QSize(8, 8)); },
         "A second Stage is made while one lives"},
        {[] { const Gpu first, second; }, "A second Gpu is made while one lives"},
        {[] { const VitalStep outer("outer"), inner("inner"); }, "A vital step is begun inside another"},
        {[] { LayoutQueue::add(*std::make_unique<Control>()); },
         "A control that is not on the stage is queued for layout"},
    };
    for (const auto& [use, message] : cases)
        EXPECT_DEATH(use(), message);
}

}  // namespace
}  // namespace pictureboard
