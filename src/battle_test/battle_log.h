#pragma once

#include "core/log/logger.h"
#include "engine/base/strings.h"
#include "engine/reflect/value.h"

namespace tarn::BattleTest {

// The scene's mistakes and its trace alike go through the logger as errors.
template <class... Values>
void LogBattle(std::string_view pattern, const Values&... values) {
    Logger::LogError(FillSlots(pattern, {Value(values).ToString()...}));
}

}  // namespace tarn::BattleTest
