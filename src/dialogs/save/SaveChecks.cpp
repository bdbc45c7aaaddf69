/*
 * Checks typed details in a fixed order, password, name, then description, and returns the text
 * for the first broken rule, or nothing when all hold. An empty password passes.
 */
#include "dialogs/save/SaveChecks.h"

#include "data/Loc.h"
#include "data/Password.h"

namespace pictureboard {
namespace {

constexpr int kShortestName = 2;
constexpr int kLongestName = 33;
constexpr int kLongestDesc = 55;

}  // namespace

std::optional<QString> objectionTo(const BoardDetails& details)
{
    const auto& [name, desc, password] = details;
    if (!password.isEmpty() && password.size() < kShortestPassword)
        return loc("TOO_SHORT_PASS");
    if (password.size() > kLongestPassword)
        return loc("TOO_LONG_PASS");
    // An untouched input still holds its placeholder, which the length checks below could let
    // through as a title.
    if (name == loc("INPUT_BOARD_NAME"))
        return loc("NEED_TITLE");
    if (name.size() < kShortestName)
        return loc("TOO_SHORT_TITLE");
    if (name.size() > kLongestName)
        return loc("TOO_LONG_TITLE");
    if (desc.size() > kLongestDesc)
        return loc("TOO_LONG_DESC");
    return {};
}

}  // namespace pictureboard
