/*
 * Numbers come from one Mersenne Twister held as a service, so each run seeds a new one at random
 * until Seed makes the sequence repeatable. Guid has a generator per thread instead.
 */
#include "engine/base/random.h"

#include <random>

#include "engine/base/digest.h"
#include "engine/base/services.h"

namespace tarn::Random {
namespace {

struct Generator {
    std::mt19937 engine{std::random_device()()};
};

std::mt19937& Shared() {
    return Service<Generator>().engine;
}

}  // namespace

void Seed(std::uint32_t seed) {
    Shared().seed(seed);
}

float Value() {
    // The top 24 bits fit a float exactly, and the largest, 0xFFFFFF, gives 1.
    return static_cast<float>(Shared()() >> 8) / 0xFFFFFF;
}

float Range(float min, float max) {
    return min + (max - min) * Value();
}

int Range(int min, int max) {
    return max > min ? std::uniform_int_distribution(min, max - 1)(Shared()) : min;
}

std::string Guid() {
    thread_local std::mt19937_64 source{std::uint64_t{std::random_device()()} << 32 | std::random_device()()};
    const std::uint64_t bits[] = {source(), source()};
    std::string text = ToHex({reinterpret_cast<const std::uint8_t*>(bits), sizeof bits});
    text[12] = '4';  // the version and the variant of a random GUID
    text[16] = "89ab"[text[16] & 3];
    // From the back, so that no insertion shifts a place still to come.
    for (const size_t at : {20, 16, 12, 8}) text.insert(at, "-");
    return text;
}

}  // namespace tarn::Random
