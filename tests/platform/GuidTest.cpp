/*
 * A new GUID is 36 upper-case characters without braces, and two in a row differ.
 */
#include "platform/Guid.h"

#include <gmock/gmock.h>

namespace pictureboard {
namespace {

TEST(Guid, HasTheStoredShapeAndDoesNotRepeat)
{
    EXPECT_THAT(newGuid().toStdString(), testing::MatchesRegex("[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}"));
    EXPECT_NE(newGuid(), newGuid());
}

}  // namespace
}  // namespace pictureboard
