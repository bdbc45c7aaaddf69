#include "core/Plan.h"
#include "core/Sources.h"
#include "steps/Steps.h"

#include <QDir>
#include <QGuiApplication>
#include <QLoggingCategory>

using namespace pictureboard::content;

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "minimal:enable_fonts");
    // Some wallpapers carry a colour profile that libpng complains about.
    QLoggingCategory::setFilterRules("qt.gui.imageio=false");
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 4)
        fail("usage: make-content SOURCE_FOLDER APPLICATION_FOLDER LEDGER_FILE");

    const QString folder = QFileInfo(arguments[2]).absoluteFilePath();
    const QString ledger = QFileInfo(arguments[3]).absoluteFilePath();
    if (!QDir::setCurrent(arguments[1]))
        fail("there is no folder " + arguments[1]);

    Plan plan;
    for (const auto step : kSteps)
        step(plan);
    plan.carryOut(folder, ledger);
}
