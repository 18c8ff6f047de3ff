#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tarn {

// A speed limit: our time over a reference's, both taken in the same run. Define one at namespace scope:
//
//   const Comparison kFrameLoop("frame-loop", 3, [] { ...; return TimeRatio(ours, reference); });
//
// `measure` runs inside a fresh engine with every type described and empty application and data folders.
struct Comparison {
    Comparison(std::string name, double limit, std::function<double()> measure);

    static std::vector<const Comparison*>& All();

    std::string name;
    double limit;
    std::function<double()> measure;
};

// Times the two in turns, each in batches long enough to measure, and compares their best batches.
double TimeRatio(const std::function<void()>& ours, const std::function<void()>& reference, int rounds = 15);

// Our time over the reference's. With TARN_BENCH_TIMES set it prints both, in seconds, to standard error.
double Ratio(double ours, double reference);

// Fails the comparison when `work`, once warm, allocates on this thread.
void RequireNoAllocation(const std::function<void()>& work);

}  // namespace tarn
