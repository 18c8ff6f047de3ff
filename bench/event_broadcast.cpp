/*
 * Times a broadcast on the event bus to eight handlers against calling copies of them from a plain
 * vector, and requires that the broadcast allocates nothing.
 */
#include <benchmark/benchmark.h>

#include "comparison.h"
#include "core/events/event_system.h"

namespace tarn {
namespace {

constexpr int kHandlers = 8;

const Comparison kEventBroadcast("event-broadcast", 2, [] {
    long counts[kHandlers] = {};
    TFW::EventSystem bus;
    std::vector<std::function<void(const Value&)>> plain;
    for (long& count : counts) {
        // Refers to its own element of counts, which is declared before the bus and so outlives
        // it.
        const auto handler = [&count](const Value&) { ++count; };
        bus.RegisterEvent(TFW::ON_Network_Response_Buffer, handler);
        plain.emplace_back(handler);
    }
    // The other ids that the shell listens to with one argument.
    for (const int id : {2, 3, 4, 8, 13}) bus.RegisterEvent(id, [](const Value&) {});

    const Value argument = 1;
    const auto broadcast = [&] { bus.Broadcast(TFW::ON_Network_Response_Buffer, argument); };
    RequireNoAllocation(broadcast);
    const double ratio = TimeRatio(broadcast, [&] {
        for (const auto& handler : plain) handler(argument);
    });
    // Makes the counts observable, so the compiler cannot drop the increments.
    benchmark::DoNotOptimize(counts);
    return ratio;
});

}  // namespace
}  // namespace tarn
