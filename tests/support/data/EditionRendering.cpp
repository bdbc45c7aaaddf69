/*
 * Reads one folder from the command line, hands it to the caller's renderer with one edition after
 * another, and turns the outcome into an exit code.
 */
#include "support/data/EditionRendering.h"

#include "data/Main.h"
#include "support/platform/ToolArguments.h"

#include <QGuiApplication>

#include <algorithm>

namespace pictureboard {

int renderEveryEdition(int argc, char** argv, const QString& what,
                       const std::function<bool(const QString& edition, const QDir& folder)>& render)
{
    const ToolArguments arguments(
        argc, argv,
        {"FOLDER", QString("Renders %1 of every edition into FOLDER/en, FOLDER/ru and so on.").arg(what)});
    if (arguments.words().size() != 1)
        arguments.fail("Give one folder.");
    const QGuiApplication application(argc, argv);
    const QDir folder(arguments.words().first());
    const auto rendered = [&](const QString& edition) { return render(edition, folder); };
    // all_of stops at the first edition that fails, so those after it are not rendered.
    return std::ranges::all_of(Main::EDITIONS, rendered) ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace pictureboard
