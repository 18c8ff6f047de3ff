#pragma once

#include <span>
#include <string_view>

#include "engine/reflect/value.h"

// The hooks around every call into the script, for a profiler to fill in. They do nothing.
namespace tarn::ProfilerSample {

inline bool EnableProfilerSample = true;
inline bool EnableFormatStringOutput = true;

inline void BeginSample(std::string_view /*name*/) {}
inline void BeginSample(std::string_view /*formatName*/, std::span<const Value> /*args*/) {}
inline void EndSample() {}

}  // namespace tarn::ProfilerSample
