#include "bench/Bench.h"
#include "data/LoadData.h"
#include "data/stores/Installation.h"
#include "support/board/TestBoard.h"

#include <QEventLoop>

namespace pictureboard {
namespace {

constexpr int kElements = 200;

/// Every picture of the catalogue, and then some of them again.
void fillBoard(TestBoard& test)
{
    QList<SymbolItem> pictures = LoadData::symbols;
    pictures.removeIf([](const SymbolItem& symbol) { return symbol.isBadge; });
    for (int index = 0; index < kElements; ++index) {
        const QPointF position(128 + index * 137 % 1024, 120 + index * 89 % 560);
        test.place<Picture>(position, pictures[index % pictures.size()].names)->setRotation(index * 0.1);
    }
    test.settle();
}

void save_200(benchmark::State& state)
{
    TestBoard test(kBenchStage);
    fillBoard(test);
    QEventLoop loop;
    while (state.KeepRunning()) {
        SaveDB{.title = "Bench"}.startAs("BENCH", *test.board, &loop, [&](const Result<QString>& saved) {
            if (!saved)
                state.SkipWithError("the save failed");
            loop.quit();
        });
        loop.exec();
    }
}
PICTUREBOARD_BENCHMARK(save_200);

/// The rows of save_200, into a table of the same database over a connection of the same kind.
void sqlite_200(benchmark::State& state)
{
    TestBoard test(kBenchStage);
    fillBoard(test);
    const QString table = *test.save();

    QStringList columns;
    QList<QVariantList> rows;
    for (QSqlRecord record : queryUserDatabase("SELECT * FROM `" + table + '`')) {
        record.remove(record.indexOf("id"));
        columns.clear();
        rows.emplace_back();
        for (int field = 0; field < record.count(); ++field) {
            columns << record.fieldName(field);
            rows.back() << record.value(field);
        }
    }

    SqlSession session(Installation{Main::LOCALE}.userDatabasePath());
    while (state.KeepRunning()) {
        if (!session.transaction([&] { return session.insert(table, columns, rows); }))
            state.SkipWithError("the insert failed");
    }
}
PICTUREBOARD_BENCHMARK(sqlite_200);

/// From the pick to the first frame in which every picture shows. No texture is left from the round before,
/// so every picture is read and decoded again.
void open_200(benchmark::State& state)
{
    TestBoard test(kBenchStage);
    BenchScreen screen(test.stage());
    fillBoard(test);
    if (!test.save())
        state.SkipWithError("the save failed");
    const auto showsAll = [] {
        const auto pictures = findAll<Picture>();
        return std::ssize(pictures) == kElements &&
               std::ranges::all_of(pictures, [](const Picture* picture) { return bool(picture->texture()); });
    };

    while (state.KeepRunning()) {
        state.PauseTiming();
        test.board->removeAllFromScene();
        test.settle();
        screen.drawFrame();
        state.ResumeTiming();

        test.openNewest();
        screen.drawFrame();
        if (!showsAll()) {
            state.SkipWithError("not every picture shows");
            break;
        }
    }
}
PICTUREBOARD_BENCHMARK(open_200);

}  // namespace
}  // namespace pictureboard
