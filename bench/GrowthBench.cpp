#include "bench/Bench.h"
#include "data/LoadData.h"
#include "elements/SimpleTextBox.h"
#include "platform/Storage.h"
#include "support/board/TestBoard.h"
#include "support/data/MainForTests.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>

// The board's costs at 10, 100, 500 and 1,000 elements, so that one run shows how each grows: the complexity
// that Google Benchmark fits to each family says whether it grows with the board or faster.

namespace pictureboard {
namespace {

constexpr int kPhotoSide = 360;
/// Of the board's elements, every third is a photo of its own; the others are catalogue symbols and texts.
constexpr int kPhotoEvery = 3;
constexpr int kTextEvery = 5;

void sizes(benchmark::internal::Benchmark* family)
{
    family->Arg(10)->Arg(100)->Arg(500)->Arg(1'000)->Complexity();
}

#define PICTUREBOARD_GROWTH_BENCHMARK(name) PICTUREBOARD_BENCHMARK(name)->Apply(sizes)

QString photoAddress(int index)
{
    return storageAddress(QString("mysymbols/bench%1.png").arg(index));
}

/// A photo of its own for each index, so that each is read and decoded by itself.
void writePhoto(int index)
{
    QImage photo(kPhotoSide, kPhotoSide, QImage::Format_RGBX8888);
    photo.fill(QColor::fromHsv(index * 37 % 360, 160, 220));
    QPainter(&photo).fillRect(index % kPhotoSide, 0, 40, kPhotoSide, Qt::white);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    photo.save(&buffer, "PNG");
    if (!writeFile(photoAddress(index), bytes))
        qFatal("Cannot write a photo for the board");
}

/// What the process holds in memory, as Linux counts it.
double residentMegabytes()
{
    QFile status("/proc/self/statm");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    constexpr double kPageMegabytes = 4096.0 / (1 << 20);
    return status.readAll().split(' ').value(1).toDouble() * kPageMegabytes;
}

/// A busy board of the given size, with nothing selected, drawn once.
class GrowingBoard {
public:
    explicit GrowingBoard(int elements)
        : screen(test.stage())
    {
        for (int index = 0; index < elements; ++index)
            addElement(index);
        test.settle();
        screen.drawFrame();
    }

    Element* addElement(int index)
    {
        const QPointF position(100 + index * 137 % 1080, 100 + index * 89 % 600);
        Element* element = nullptr;
        if (index % kPhotoEvery == 0) {
            writePhoto(index);
            element = test.place<Picture>(position, photoAddress(index));
        } else if (index % kTextEvery == 0) {
            element = test.place<SimpleTextBox>(position, QString("Calm %1").arg(index),
                                                TextFormat{"Arial", Main::MIDDLE_FONT_SIZE}, QSizeF(240, 80));
        } else {
            element = test.place<Picture>(position, QString("01_%1").arg(index % 7, 2, 10, QChar('0')));
        }
        element->setRotation(index * 0.1);
        return element;
    }

    Element* top() const { return test.board->sceneElements().back(); }

    TestBoard test{kBenchStage};
    BenchScreen screen;
};

/// The top element follows a finger, and the frame shows it.
void board_drag(benchmark::State& state)
{
    GrowingBoard board(static_cast<int>(state.range(0)));
    const QPointF start = board.top()->position();
    const TouchReport press{0, TouchPhase::Began, start};
    board.test.stage().touches().process({&press, 1});
    for (int step = 0; state.KeepRunning(); ++step) {
        const TouchReport move{0, TouchPhase::Moved, start + QPointF(1 + step % 50, 0)};
        board.test.stage().touches().process({&move, 1});
        board.screen.drawFrame();
    }
    if (board.top()->position() == start)
        state.SkipWithError("the element was not dragged");
    state.SetComplexityN(state.range(0));
}
PICTUREBOARD_GROWTH_BENCHMARK(board_drag);

/// Two fingers turn and scale the top element, and the frame shows it.
void board_pinch(benchmark::State& state)
{
    GrowingBoard board(static_cast<int>(state.range(0)));
    MainForTests::options().MULTITOUCH = true;
    board.test.board->applyToolMode();
    const QPointF centre = board.top()->position();
    const QPointF reach(30, 0);
    const std::array press{TouchReport{0, TouchPhase::Began, centre - reach},
                           TouchReport{1, TouchPhase::Began, centre + reach}};
    board.test.stage().touches().process(press);
    const double scale = board.top()->scaleX();
    for (int step = 0; state.KeepRunning(); ++step) {
        const QPointF spread = reach * (1.2 + step % 40 * 0.02);
        const std::array move{TouchReport{0, TouchPhase::Moved, centre - spread},
                              TouchReport{1, TouchPhase::Moved, centre + spread}};
        board.test.stage().touches().process(move);
        board.screen.drawFrame();
    }
    MainForTests::options().MULTITOUCH = false;
    if (board.top()->scaleX() == scale)
        state.SkipWithError("the element was not scaled");
    state.SetComplexityN(state.range(0));
}
PICTUREBOARD_GROWTH_BENCHMARK(board_pinch);

/// A frame of the board as it stands, as a window that was uncovered asks for one. `resident_mb` is what the
/// process holds with the board shown.
void board_still(benchmark::State& state)
{
    GrowingBoard board(static_cast<int>(state.range(0)));
    state.counters["resident_mb"] = benchmark::Counter(residentMegabytes());
    while (state.KeepRunning())
        board.screen.drawFrame();
    state.SetComplexityN(state.range(0));
}
PICTUREBOARD_GROWTH_BENCHMARK(board_still);

/// One more symbol on top, through to the frame that shows it.
void board_add_last(benchmark::State& state)
{
    const int elements = static_cast<int>(state.range(0));
    GrowingBoard board(elements - 1);
    while (state.KeepRunning()) {
        Element* added = board.addElement(elements * kPhotoEvery + 1);
        board.test.settle();
        board.screen.drawFrame();
        state.PauseTiming();
        added->dispose();
        board.test.settle();
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}
PICTUREBOARD_GROWTH_BENCHMARK(board_add_last);

void board_save(benchmark::State& state)
{
    GrowingBoard board(static_cast<int>(state.range(0)));
    while (state.KeepRunning()) {
        if (!board.test.save("BENCH"))
            state.SkipWithError("the save failed");
    }
    state.SetComplexityN(state.range(0));
}
PICTUREBOARD_GROWTH_BENCHMARK(board_save);

/// From the pick to the frame in which every element shows, with a frame whenever the program would draw
/// one: `longest_ms` is the longest of them, the one in which the screen stands still the longest. No texture
/// is left from the round before, so every picture is read and decoded again. `resident_mb` is what the
/// process holds once the board shows, and a second has passed for what is let go after it.
void board_open(benchmark::State& state)
{
    const int elements = static_cast<int>(state.range(0));
    GrowingBoard board(elements);
    if (!board.test.save())
        state.SkipWithError("the save failed");
    const auto showsAll = [&] {
        const auto pictures = findAll<Picture>();
        return std::ranges::all_of(pictures,
                                   [](const Picture* picture) { return bool(picture->texture()); }) &&
               std::ssize(board.test.board->childrenOfType<Element>()) == elements;
    };

    double longest = 0;
    double longestEvents = 0;
    double longestDraw = 0;
    while (state.KeepRunning()) {
        state.PauseTiming();
        board.test.board->removeAllFromScene();
        board.test.settle();
        board.screen.drawFrame();
        state.ResumeTiming();

        board.test.loader->open(sampleOf(LoadData::userTemplates.first()));
        do {
            QElapsedTimer frame;
            frame.start();
            QCoreApplication::processEvents();
            const double events = frame.nsecsElapsed() / 1e6;
            board.screen.drawFrame();
            const double whole = frame.nsecsElapsed() / 1e6;
            longest = std::max(longest, whole);
            longestEvents = std::max(longestEvents, events);
            longestDraw = std::max(longestDraw, whole - events);
        } while (!showsAll());
    }
    board.test.advance(1);
    state.counters["resident_mb"] = benchmark::Counter(residentMegabytes());
    state.counters["longest_ms"] = benchmark::Counter(longest);
    state.counters["events_ms"] = benchmark::Counter(longestEvents);
    state.counters["draw_ms"] = benchmark::Counter(longestDraw);
    state.SetComplexityN(state.range(0));
}
PICTUREBOARD_GROWTH_BENCHMARK(board_open);

}  // namespace
}  // namespace pictureboard
