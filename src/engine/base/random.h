#pragma once

#include <cstdint>
#include <string>

// The shared uniform generator. Main thread only.
namespace tarn::Random {

void Seed(std::uint32_t seed);
// From 0 to 1, both included.
float Value();
// Both ends included.
float Range(float min, float max);
// `max` excluded; `min` when the range is empty.
int Range(int min, int max);

// A new GUID as 8-4-4-4-12 lower-case digits. It does not draw on the shared generator. Any thread.
std::string Guid();

}  // namespace tarn::Random
