#include "data/LoadData.h"
#include "display/Stage.h"
#include "display/gpu/Gpu.h"
#include "platform/device/Device.h"

#include <gmock/gmock.h>

namespace pictureboard {
namespace {

TEST(Globals, AUseBeforeCreationEndsTheProcessNamingWhatWasMissing)
{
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

}  // namespace
}  // namespace pictureboard
