/*
 * Runs the registered benchmarks, or those that the command line selects, inside a Qt application.
 */
#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

void printHelp()
{
    std::puts("Usage: pictureboard-bench [--benchmark_filter=REGEX] [OPTION...]\n"
              "Times the board, its frames, strokes, templates and play modes. The options are Google "
              "Benchmark's:");
    benchmark::PrintDefaultHelp();
}

}  // namespace

int main(int argc, char** argv)
{
    // Before the display, so that a mistake is told anywhere.
    benchmark::Initialize(&argc, argv, printHelp);
    // Initialize has taken the options it knows out of argv, so what is left is a mistake and ends
    // the run with 1.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // Lives until main returns, so it is there for every benchmark.
    const QApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
