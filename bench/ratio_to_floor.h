#pragma once
// A time against its floor, both measured in every iteration of the same
// benchmark, so that a shared, noisy machine slows both alike.

#include <benchmark/benchmark.h>

#include <QElapsedTimer>

#include <string>

namespace examora::bench {

// The nanoseconds `work` takes.
template <typename Work> qint64 elapsedNs(Work&& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed();
}

// Reports the floor's time per iteration in `floorUnit` ("ms" or "us") and
// the ratio of the measured time to the floor's.
inline void reportRatioToFloor(benchmark::State& state, qint64 measuredNs, qint64 floorNs,
                               const std::string& floorUnit)
{
    const double perUnit = floorUnit == "ms" ? 1e6 : 1e3;
    state.counters["floor_" + floorUnit] = double(floorNs) / perUnit / double(state.iterations());
    state.counters["ratio_to_floor"] = double(measuredNs) / double(floorNs);
}

} // namespace examora::bench
