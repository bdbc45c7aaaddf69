/*
 * Turns the argument list into a CommandLine or into a Failure with a message. Unknown options and
 * stray arguments are refused first; then help, version and window size are looked at in that
 * order, and the first one present decides. Help together with a bad window size therefore still
 * gives the help.
 */
#include "app/start/CommandLine.h"

#include <QCommandLineParser>
#include <QRegularExpression>

namespace pictureboard {
namespace {

constexpr int kShortestSide = 240;
constexpr int kLongestSide = 8192;

constexpr auto kHelp = R"(Usage: %1 [options]
Compose a motivational picture board.

Options:
  --window WIDTHxHEIGHT  Use a window of this size, such as 1280x800, instead of the whole screen.
  -h, --help             Show this help.
  -v, --version          Show the version.)";

std::optional<QSize> windowSizeOf(const QString& text)
{
    // The anchors demand that the whole text matches, so 1280x800px is refused.
    const auto match = QRegularExpression(R"(\A(\d+)x(\d+)\z)").match(text);
    // Without a match the captures are empty and toInt() gives 0, as it does for a number too
    // large for an int. Either way the side falls below the shortest one allowed.
    const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
    const auto fits = [](int side) { return side >= kShortestSide && side <= kLongestSide; };
    // Both limits are included: 240x8192 passes, 239x800 does not.
    return fits(size.width()) && fits(size.height()) ? std::optional(size) : std::nullopt;
}

}  // namespace

Result<CommandLine> parseCommandLine(const QStringList& arguments, const QString& version)
{
    QCommandLineParser parser;
    parser.addOptions({{"window", {}, "size"}, {{"h", "help"}, QString()}, {{"v", "version"}, QString()}});
    if (!parser.parse(arguments))
        return Failure{parser.errorText()};
    if (!parser.positionalArguments().isEmpty())
        return Failure{QString("Unexpected argument '%1'.").arg(parser.positionalArguments().first())};

    if (parser.isSet("help"))
        return CommandLine{.answer = QString(kHelp).arg(arguments.first())};
    if (parser.isSet("version"))
        return CommandLine{.answer = "Picture Board " + version};
    if (!parser.isSet("window"))
        return CommandLine{};
    if (const auto size = windowSizeOf(parser.value("window")))
        return CommandLine{.window = size};
    return Failure{QString("The window's size must be like 1280x800, with sides from %1 to %2.")
                       .arg(kShortestSide)
                       .arg(kLongestSide)};
}

}  // namespace pictureboard
