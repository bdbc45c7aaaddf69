/*
 * Leads from the arguments to an exit status. A command line that cannot be parsed or that only
 * asks for an answer ends the run before QApplication exists, so neither needs a display.
 * Otherwise the edition is set first, because Startup relies on it, and runInWindow() then keeps
 * the event loop going until the application quits.
 */
#include "app/start/Program.h"

#include "app/start/CommandLine.h"
#include "app/start/Startup.h"
#include "data/Main.h"
#include "display/PhysicalPixels.h"
#include "display/time/Clock.h"
#include "platform/Process.h"
#include "platform/Storage.h"
#include "platform/XdgFolders.h"
#include "platform/device/LinuxDevice.h"
#include "platform/device/NativeWindow.h"
#include "platform/device/QtTranslations.h"

#include <QApplication>
#include <QIcon>
#include <QScreen>

namespace pictureboard {
namespace {

constexpr int kBadUsage = 2;
constexpr auto kNoDisplay = "Cannot open a display. Start the program in a graphical session.";
constexpr auto kNoOpenGl = "Cannot use OpenGL 2 on this display. Install or mend its graphics driver.";

QSize screenPixels()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return physicalPixels(screen->size(), screen->devicePixelRatio());
}

void show(StageWindow& window, QSize pixels, bool fullScreen)
{
    window.setIcon(QIcon(applicationFolder() + "/assets/start/icon.png"));
    if (fullScreen)
        window.showFullScreen();
    else
        window.show();
    fitNativeSize(window, pixels);
}

int runInWindow(std::optional<QSize> size)
{
    // Declared before Startup and so destroyed after it, since Startup needs a device for as long
    // as it lives.
    const LinuxDevice linuxDevice;
    // Without a requested size the window takes the screen's pixels and is shown full screen; with
    // one it is an ordinary window of that size.
    const QSize pixels = size.value_or(screenPixels());
    Startup startup(pixels);
    startup.readAhead();
    {
        const VitalStep step(kNoOpenGl);
        if (!startup.window().gpu().open())
            step.fail();
        show(startup.window(), pixels, !size);
    }
    // Connected before start(), so that a failure met during that call is printed too.
    QObject::connect(&startup, &Startup::failed, printError);
    wallClock().run(&startup);
    startup.start();
    QApplication::exec();
    // Quitting from the failure screen ends the event loop like any other quit, so the status
    // comes from Startup instead of exec().
    return startup.hasFailed() ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace

int runProgram(int argc, char** argv, const QString& locale, const QString& version)
{
    ignoreRelativeXdgFolders();
    QStringList arguments{programName()};
    // Starts at 1 because programName() already stands in the place of argv[0].
    for (int index = 1; index < argc; ++index)
        arguments << QString::fromLocal8Bit(argv[index]);
    const auto commandLine = parseCommandLine(arguments, version);
    if (!commandLine) {
        printError(commandLine.failure().message + " Try --help.");
        return kBadUsage;
    }
    if (!commandLine->answer.isEmpty()) {
        std::puts(qPrintable(commandLine->answer));
        return EXIT_SUCCESS;
    }

    // An optional lets the step end as soon as QApplication is built, while the application itself
    // lives on to the end of the function. A block around both would destroy the application with
    // the step.
    std::optional<VitalStep> step(kNoDisplay);
    const QApplication application(argc, argv);
    step.reset();
    QApplication::setApplicationVersion(version);
    QApplication::setApplicationDisplayName("Picture Board");
    QApplication::setDesktopFileName(programName());
    quitOnTermination();

    Main::setEdition(locale);
    if (!installQtTranslations(locale))
        printError("Qt's own words stay in English: its translations for \"" + locale + "\" are missing.");
    return runInWindow(commandLine->window);
}

}  // namespace pictureboard
