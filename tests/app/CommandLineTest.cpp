/*
 * Splits command lines at their spaces, so no argument here can hold one, and checks that the
 * window's size is optional but refused when malformed or out of range.
 */
#include "app/start/CommandLine.h"

#include <gtest/gtest.h>

namespace pictureboard {
namespace {

Result<CommandLine> parse(const QString& arguments)
{
    return parseCommandLine(("program " + arguments).split(' ', Qt::SkipEmptyParts), "1.2.3");
}

TEST(CommandLine, TheWindowIsOptional)
{
    EXPECT_EQ(parse("")->window, std::nullopt);
    EXPECT_EQ(parse("--window 1280x800")->window, QSize(1280, 800));
    EXPECT_EQ(parse("--window=240x8192")->window, QSize(240, 8192));
}

TEST(CommandLine, RefusesWhatItDoesNotUnderstand)
{
    // 8193 is one past the 8192 accepted above, and 99999999999 does not fit in an int.
    for (const char* arguments : {"--windows", "board.png", "--window", "--window 1280", "--window 0x0",
                                  "--window 800x480x2", "--window 8193x480", "--window 99999999999x480"})
        EXPECT_FALSE(parse(arguments)) << arguments;
}

}  // namespace
}  // namespace pictureboard
