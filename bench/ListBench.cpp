#include "bench/Bench.h"
#include "kit/layout/LayoutGroup.h"
#include "kit/lists/List.h"
#include "support/display/TestStage.h"

namespace pictureboard {
namespace {

/// A long list of rows of mixed heights, measured by the column around it, opened and scrolled to its end.
/// Its time grows with the rows, not with their square.
void list_to_end(benchmark::State& state)
{
    const auto rows = int(state.range(0));
    std::vector<int> heights;
    heights.reserve(rows);
    for (int index = 0; index < rows; ++index)
        heights.push_back(30 + index * 37 % 90);

    TestStage test(kBenchStage);
    while (state.KeepRunning()) {
        auto* column = test.stage().add<LayoutGroup>(Column{.horizontal = Align::Fill});
        column->setSize({400, 600});
        auto* list = column->add<List<int>>(Column{.horizontal = Align::Fill},
                                            [](auto& row, int height) { row.setHeight(height); });
        list->setStretch();
        list->setItems(heights);
        test.settle();
        list->scrollToItem(rows - 1);
        test.settle();
        if (!list->rowAt(rows - 1))
            state.SkipWithError("the last row is not in view");
        column->dispose();
        test.settle();
    }
    state.SetComplexityN(rows);
}
PICTUREBOARD_BENCHMARK(list_to_end)->Arg(1'000)->Arg(10'000)->Complexity(benchmark::oN);

}  // namespace
}  // namespace pictureboard
