/*
 * Starts the built executables as child processes and judges them from outside: by the pixels on
 * the X screen, by exit status and by what they print. Every child goes through Program, which
 * sets its environment and ends it at the latest with the object. For the two editions, expectRuns
 * prepares a database with the application in this process, lets the executable run on it, and
 * then starts the application here again to read what the executable left. The remaining tests
 * look at command lines, missing surroundings and a log that nobody reads. The executables are
 * expected beside the test binary.
 */
#include "data/Main.h"
#include "data/records/BackgroundValue.h"
#include "support/app/Journey.h"
#include "support/platform/Waiting.h"

#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTcpServer>
#include <QTcpSocket>

#include <unistd.h>

namespace pictureboard {
namespace {

using testing::HasSubstr;

/// One of the real executables, which ends with this object at the latest.
class Program : public QProcess {
public:
    Program(const QString& path, const QStringList& arguments, const QStringList& variables = {})
    {
        // In the root folder, a relative path to something in the build folder finds nothing, so a
        // program has to find its files in another way.
        setWorkingDirectory(QDir::rootPath());
        // env takes leading NAME=value words as variables and the first other word as the command,
        // so the variables must stand before the path: {"DISPLAY="} with "--help" becomes "env
        // DBUS_SESSION_BUS_ADDRESS=disabled: DISPLAY= <path> --help".
        start("env",
              QStringList("DBUS_SESSION_BUS_ADDRESS=disabled:") + variables + QStringList(path) + arguments);
    }

    /// Waits for the end; a crash gives −1.
    int status() { return waitForFinished() && exitStatus() == NormalExit ? exitCode() : -1; }
};

QString built(const QString& name)
{
    return QCoreApplication::applicationDirPath() + '/' + name;
}

// Window 0 is the whole screen, so this sees windows of other processes too. QImage::pixel()
// returns alpha in the top byte, 0xFF123456 for instance, and the mask takes it off so that the
// result equals a plain 0x123456.
Rgb screenPixel(QPoint point)
{
    return QGuiApplication::primaryScreen()->grabWindow(0, point.x(), point.y(), 1, 1).toImage().pixel(0, 0) &
           kWhite;
}

/// Without a window manager, a new window lies in the screen's corner or in its middle.
bool screenShows(Rgb color)
{
    // The point (400, 240) is the centre of an 800 × 480 window in the corner, and lies inside any
    // larger one there.
    const QPoint middle = QGuiApplication::primaryScreen()->geometry().center();
    return std::ranges::any_of(std::array{QPoint(400, 240), middle},
                               [&](QPoint point) { return screenPixel(point) == color; });
}

/// Lets the program show a background that only that edition's database names, and asks it to end. The
/// background must show at each of the points, too.
void expectRuns(const QString& path, const QString& locale, const QStringList& arguments, Rgb background,
                const QStringList& variables = {}, const QList<QPoint>& covered = {})
{
    SCOPED_TRACE(path.toStdString());
    Journey journey({.locale = locale});
    Main::saveOpt(Option::Background, colorBackground(background));
    const int startsBefore = Main::STARTS_APP;
    // The application here quits before the executable starts and comes back only after that has
    // ended, so the two take turns with the database.
    journey.quit();

    Program program(path, arguments, variables);
    // A program that ends early also ends the wait; the checks below then fail without waiting for
    // a colour that cannot come.
    waitUntil([&] { return screenShows(background) || program.state() == QProcess::NotRunning; });
    for (const QPoint point : covered)
        EXPECT_EQ(screenPixel(point), background) << point.x() << ", " << point.y();
    // This sends SIGTERM. A program that left the signal to its default action would count as
    // crashed and give −1, so a status of 0 shows that it shut itself down.
    program.terminate();
    EXPECT_EQ(program.status(), 0) << program.readAllStandardError().toStdString();

    ASSERT_TRUE(journey.start());
    // One start is the executable's and one is journey.start() just above: a count of 1 before
    // becomes 2 and then 3.
    EXPECT_EQ(Main::STARTS_APP, startsBefore + 2);
}

// One test, because windows of tests that ran side by side would cover one another.
TEST(Program, BothEditionsRunFromTheBuildFolderAndFromAnyPrefix)
{
    // Each run has a colour of its own, so that neither an earlier window nor another run's
    // database can pass for it.
    expectRuns(built("pictureboard"), "en", {}, 0x123456);
    expectRuns(built("pictureboard-ru"), "ru", {"--window", "800x480"}, 0x234567);
    // Qt sizes a window in whole units of its own, 1707 × 1067 here, which would be a pixel too many.
    expectRuns(built("pictureboard"), "en", {"--window", "2560x1600"}, 0x567890, {"QT_SCALE_FACTOR=1.5"},
               {{1280, 0}, {1280, 1599}, {2559, 800}});

    const QTemporaryDir folder;
    Program install(PICTUREBOARD_CMAKE, {"--install", built("."), "--prefix", folder.filePath("prefix")});
    ASSERT_EQ(install.status(), 0) << install.readAllStandardError().toStdString();
    // After the move, a path to the prefix that was fixed at installation leads nowhere; the
    // programs have to find their files from where they now lie.
    ASSERT_TRUE(QDir(folder.path()).rename("prefix", "moved elsewhere"));
    const QDir prefix(folder.filePath("moved elsewhere"));

    for (const char* file :
         {"share/applications/pictureboard.desktop", "share/applications/pictureboard-ru.desktop",
          "share/icons/hicolor/256x256/apps/pictureboard.png"})
        EXPECT_TRUE(prefix.exists(file)) << file;
    expectRuns(prefix.filePath("bin/pictureboard"), "en", {"--window", "800x480"}, 0x345678);
    expectRuns(prefix.filePath("bin/pictureboard-ru"), "ru", {"--window", "800x480"}, 0x456789);
}

TEST(Program, HelpAndVersionNeedNoDisplay)
{
    for (const auto& [option, answer] :
         {std::pair("--help", "--window"), {"--version", "Picture Board 1."}}) {
        // An empty DISPLAY names no X server, so the answer has to come without a connection to
        // one.
        Program program(built("pictureboard"), {option}, {"DISPLAY="});
        EXPECT_EQ(program.status(), 0);
        EXPECT_THAT(program.readAllStandardOutput().toStdString(), HasSubstr(answer));
    }
}

TEST(Program, SaysInOneLineWhyItCannotRun)
{
    // Status 2 goes with arguments that are refused and 1 with surroundings the program cannot run
    // in. The reason is a part of the message, not all of it.
    const struct {
        QStringList arguments;
        QStringList variables;
        int status;
        const char* reason;
    } cases[]{
        {{"--window", "wide"}, {}, 2, "1280x800"},
        {{"--colour"}, {}, 2, "colour"},
        {{}, {"DISPLAY="}, 1, "display"},
        {{}, {"QT_XCB_GL_INTEGRATION=none"}, 1, "OpenGL"},
    };
    const TemporaryHome home;
    for (const auto& [arguments, variables, status, reason] : cases) {
        Program program(built("pictureboard"), arguments, variables);
        EXPECT_EQ(program.status(), status) << reason;
        // Reading takes the text out of the process's buffer, so it is kept for both checks.
        const QByteArray errors = program.readAllStandardError();
        EXPECT_THAT(errors.toStdString(), HasSubstr(reason));
        EXPECT_EQ(errors.count('\n'), 1) << errors.toStdString();
    }
}

TEST(Program, EveryProgramAnswersHelpAndAMistakeWithoutADisplay)
{
    const QString scripts = QString(PICTUREBOARD_SOURCE) + "/scripts/";
    // An empty mistake means that leaving out the arguments is itself the mistake.
    const struct {
        QString path;
        QStringList mistake;
    } programs[]{
        {built("pictureboard"), {"--colour"}},
        {built("pictureboard-ru"), {"extra"}},
        {built("walk-screens"), {"shots", "fr"}},
        {built("render-previews"), {}},
        {built("render-information"), {"one", "two"}},
        {built("render-screenshots"), {"--size"}},
        {built("stand-in-site"), {"--port", "many"}},
        {built("pictureboard-bench"), {"--colour"}},
        {built("make-content"), {"content"}},
        {scripts + "build", {"no-such-preset"}},
        {scripts + "test", {}},
        {scripts + "tidy", {"no-such-file.cpp"}},
        {scripts + "format", {"--everything"}},
        {scripts + "headless", {}},
        {scripts + "check-layers", {"no-such-folder"}},
    };
    const QTemporaryDir folder;
    for (const auto& [path, mistake] : programs) {
        SCOPED_TRACE(path.toStdString());
        Program help(path, {"--help"}, {"DISPLAY="});
        EXPECT_EQ(help.status(), 0);
        EXPECT_THAT(help.readAllStandardOutput().toLower().toStdString(), HasSubstr("usage"));

        Program wrong(path, mistake, {"DISPLAY="});
        wrong.setWorkingDirectory(folder.path());
        // Any positive status will do, but the −1 of a crash or a timeout will not.
        EXPECT_GT(wrong.status(), 0);
        const QByteArray errors = wrong.readAllStandardError();
        EXPECT_EQ(errors.count('\n'), 1) << errors.toStdString();
    }
    // Nothing took an option for a folder to write into.
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

/// Its log goes to a pipe that nobody reads, which fills up after a few dozen of these requests.
TEST(Program, TheStandInSiteGoesOnAnsweringWhenNobodyReadsItsLog)
{
    std::array<int, 2> log{};
    ASSERT_EQ(::pipe(log.data()), 0);
    // Without a port, listen() lets the system choose a free one. The probe closes before the site
    // starts, because the site needs that same port.
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    const quint16 port = probe.serverPort();
    probe.close();
    QProcess site;
    // The modifier runs in the child, so only the site's output goes to the pipe. The reading end
    // stays open here until the site is dead: without a reader, writes would fail instead of
    // filling the pipe.
    site.setChildProcessModifier([&] { ::dup2(log[1], STDOUT_FILENO); });
    site.start(built("stand-in-site"), {"--port", QString::number(port)});
    ASSERT_TRUE(site.waitForStarted());
    // The first line says that it serves, and is the last that is read.
    for (char letter = 0; letter != '\n';)
        ASSERT_EQ(::read(log[0], &letter, 1), 1);

    // A hundred paths of 4097 bytes make about 400 KiB, several times the 64 KiB that a Linux pipe
    // holds by default.
    const QByteArray longPath = '/' + QByteArray(4 << 10, 'a');
    for (int request = 0; request < 100; ++request) {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, port);
        ASSERT_TRUE(socket.waitForConnected(5000));
        socket.write("GET " + longPath + " HTTP/1.1\r\nHost: site\r\nConnection: close\r\n\r\n");
        // A site stuck on writing its log would show here, as a request without a reply for five
        // seconds.
        ASSERT_TRUE(socket.waitForReadyRead(5000)) << "request " << request;
        EXPECT_TRUE(socket.readAll().startsWith("HTTP/1.1 404"));
    }
    site.kill();
    site.waitForFinished();
    ::close(log[0]);
    ::close(log[1]);
}

}  // namespace
}  // namespace pictureboard
