#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/color.h"

namespace tarn {

// Replaces the tags "<color=...>" and "</color>" of a log line. `replacement` gets no colour for the latter.
std::string ReplaceColorTags(std::string_view text,
                             const std::function<std::string(std::optional<Color>)>& replacement);
std::string WithoutColorTags(std::string_view text);

}  // namespace tarn
