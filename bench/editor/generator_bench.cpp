// One generation of a large test (large_test.h).

#include "large_test.h"

#include "editor/core/test_text_generator.h"

#include <benchmark/benchmark.h>

using namespace examora;
using namespace examora::editor;

namespace {

void BM_Generation(benchmark::State& state)
{
    // The test is built once; only generateTestText is timed, for 100 and 1000 variants.
    const LargeTest test = makeLargeTest(int(state.range(0)));
    for (auto _ : state) {
        GenerationResult result = generateTestText(test.document, test.text);
        benchmark::DoNotOptimize(result);
    }
    // This counter gives the size of the text that every generation starts from.
    state.counters["lines"] = double(test.text.size());
}

} // namespace

BENCHMARK(BM_Generation)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
