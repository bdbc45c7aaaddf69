#include "bench/Bench.h"
#include "data/LoadData.h"
#include "data/Main.h"
#include "data/stores/Installation.h"
#include "data/stores/Templates.h"
#include "platform/Storage.h"
#include "support/data/LoadedData.h"
#include "support/platform/Waiting.h"

#include <QDir>

namespace pictureboard {
namespace {

/// Quickly, as there are many.
bool writeQuickly(const QString& address)
{
    QFile file(*localPath(address));
    return QDir().mkpath(QFileInfo(file).absolutePath()) && file.open(QIODevice::WriteOnly) &&
           file.write("picture") > 0;
}

/// A store of so many saved templates of six elements, one of them a drawing, each with its preview.
void fillStore(int templates)
{
    SqlSession session(Installation{.locale = Main::LOCALE}.userDatabasePath());
    const auto filled = session.transaction([&]() -> Result<> {
        for (int index = 0; index < templates; ++index) {
            const QString uid = QString("%1-BEN").arg(index, 8, 16, QChar('0')).toUpper();
            const QString preview = storageAddress("boards/" + uid + ".jpg");
            const QString drawing = storageAddress("mysymbols/my{" + uid + "}.png");
            if (!writeQuickly(preview) || !writeQuickly(drawing))
                return Failure{"a picture cannot be written"};
            if (const auto made =
                    session.execute("CREATE TABLE " + quoteIdentifier(uid) + " (type, typesymbol, source)");
                !made)
                return made;
            QList<QVariantList> rows{{"Picture", "local-user", drawing}};
            for (int element = 1; element < 6; ++element)
                rows.append({"Picture", "local-app", QString("01_0%1").arg(element)});
            if (const auto rowsMade = session.insert(uid, {"type", "typesymbol", "source"}, rows); !rowsMade)
                return rowsMade;
            const auto listed = session.insert("usertemplates", {"name", "image", "uid", "date", "bgimage"},
                                               {{uid, preview, uid, "sdf", "st_2"}});
            if (!listed)
                return listed;
        }
        return {};
    });
    if (!filled)
        qFatal("%s", qPrintable(filled.failure().message));
}

/// From the start until its lists are there for the first screen, with so many templates in the store. What
/// the start does after that is done before the next round, untimed.
void start(benchmark::State& state)
{
    LoadedData data;
    waitForPendingWork();
    fillStore(static_cast<int>(state.range(0)));
    data.restart();
    waitForPendingWork();
    while (state.KeepRunning()) {
        data.restart();  // Which also ends the former run, after its work.
        state.PauseTiming();
        waitForPendingWork();
        state.ResumeTiming();
    }
}
PICTUREBOARD_BENCHMARK(start)->Arg(10)->Arg(100)->Arg(1000)->Arg(5000)->Iterations(5);

/// From a delete until it is answered, with its preview and drawing reclaimed, with so many templates in the
/// store.
void deletion(benchmark::State& state)
{
    LoadedData data;
    waitForPendingWork();
    fillStore(static_cast<int>(state.range(0)) + 5);
    data.restart();
    waitForPendingWork();
    while (state.KeepRunning()) {
        const UserTemplateRow row = LoadData::userTemplates.value(0);  // The delete changes the list.
        if (!await([&](QObject* context, auto done) { deleteTemplate(row, context, done); }) ||
            fileExists(row.image))
            state.SkipWithError("the delete failed");
    }
}
PICTUREBOARD_BENCHMARK(deletion)->Arg(10)->Arg(100)->Arg(1000)->Arg(5000)->Iterations(5);

}  // namespace
}  // namespace pictureboard
