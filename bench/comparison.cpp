/*
 * Replaces the global allocation functions with counting ones, keeps the list of comparisons, and
 * times two pieces of work against each other. Comparisons join the list as they are constructed.
 * TimeRatio gives each piece of work a stopwatch, lets the two take turns, and passes their best
 * times to Ratio.
 */
#include "comparison.h"

#include <cstdlib>
#include <new>

#include <fmt/core.h>

#include "engine/base/error.h"
#include "engine/base/time.h"

namespace {

thread_local size_t allocations = 0;

}  // namespace

// Counted, so that a comparison can tell that its work allocates nothing.
void* operator new(size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept {
    operator delete(memory);
}

namespace tarn {
namespace {

constexpr double kShortestBatch = 0.02;

// The best time per call that batches of one piece of work have shown.
class Stopwatch {
public:
    // Doubles the batch from one call until it lasts 20 ms: work of 3 ms stops at 8 calls, as 4
    // take only 12 ms. These calls also warm the work up before the first round.
    explicit Stopwatch(const std::function<void()>& work) : work_(work) {
        while (TimeBatch() < kShortestBatch) calls_ *= 2;
    }

    void Round() { best_ = std::min(best_, TimeBatch() / static_cast<double>(calls_)); }
    double Best() const { return best_; }

private:
    double TimeBatch() const {
        const double start = Time::Real();
        for (size_t i = 0; i < calls_; ++i) work_();
        return Time::Real() - start;
    }

    // Held by reference, so the function must outlive the stopwatch.
    const std::function<void()>& work_;
    size_t calls_ = 1;
    double best_ = HUGE_VAL;
};

}  // namespace

Comparison::Comparison(std::string name, double limit, std::function<double()> measure)
    : name(std::move(name)), limit(limit), measure(std::move(measure)) {
    All().push_back(this);
}

std::vector<const Comparison*>& Comparison::All() {
    // Made on first use, so comparisons at namespace scope can register whichever source file is
    // initialised first.
    static std::vector<const Comparison*> all;
    return all;
}

double TimeRatio(const std::function<void()>& ours, const std::function<void()>& reference, int rounds) {
    Stopwatch first(ours), second(reference);
    for (int round = 0; round < rounds; ++round) {
        // Taking turns spreads a slow spell of the machine over both sides.
        first.Round();
        second.Round();
    }
    return Ratio(first.Best(), second.Best());
}

double Ratio(double ours, double reference) {
    if (std::getenv("TARN_BENCH_TIMES"))
        fmt::print(stderr, "ours {:.3g} s, reference {:.3g} s\n", ours, reference);
    return ours / reference;
}

void RequireNoAllocation(const std::function<void()>& work) {
    for (int i = 0; i < 10; ++i) work();
    // Read after ten warming calls, so buffers that grow once are not counted.
    const size_t before = allocations;
    for (int i = 0; i < 100; ++i) work();
    if (allocations != before) throw Error("{} allocations in 100 calls", allocations - before);
}

}  // namespace tarn
