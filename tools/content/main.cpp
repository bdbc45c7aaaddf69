/*
 * Checks the command line, lets each step add its files to one plan and then carries that plan
 * out. Steps run with the source folder as the current one, so their relative paths start there.
 */
#include "core/Plan.h"
#include "core/Sources.h"
#include "steps/Steps.h"

#include <QDir>
#include <QGuiApplication>
#include <QLoggingCategory>

#include <cstdio>
#include <cstring>

using namespace pictureboard::content;

namespace {

constexpr auto kUsage = R"(Usage: make-content SOURCE_FOLDER APPLICATION_FOLDER LEDGER_FILE
Renders what has changed in the content's SOURCE_FOLDER into APPLICATION_FOLDER, and keeps in LEDGER_FILE what
each file was made from, so that the next run makes only what has changed since.)";

}  // namespace

int main(int argc, char** argv)
{
    // Options are looked at before the arguments are counted, so help works with any number of
    // them.
    for (int index = 1; index < argc; ++index) {
        if (std::strcmp(argv[index], "--help") == 0 || std::strcmp(argv[index], "-h") == 0) {
            std::puts(kUsage);
            return EXIT_SUCCESS;
        }
        if (argv[index][0] == '-')
            fail(QString("unknown option '%1'; try --help").arg(QString::fromLocal8Bit(argv[index])));
    }
    if (argc != 4)
        fail("give the source folder, the application folder and the ledger file; try --help");
    // Must precede the application object, which chooses its platform plugin when constructed.
    qputenv("QT_QPA_PLATFORM", "minimal:enable_fonts");
    // Some wallpapers carry a colour profile that libpng complains about.
    QLoggingCategory::setFilterRules("qt.gui.imageio=false");
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();

    // Both paths are made absolute before the current folder changes, or relative ones would end
    // up under the source folder.
    const QString folder = QFileInfo(arguments[2]).absoluteFilePath();
    const QString ledger = QFileInfo(arguments[3]).absoluteFilePath();
    if (!QDir::setCurrent(arguments[1]))
        fail("there is no folder " + arguments[1]);

    Plan plan;
    for (const auto step : kSteps)
        step(plan);
    // Comes after all steps, since it deletes files that the plan does not hold.
    plan.carryOut(folder, ledger);
}
