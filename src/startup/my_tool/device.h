#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/date_time.h"

namespace tarn::MyTool {

// "WIFI", "5G", or "null" without a network.
std::string GetNetType();

// From UTC to the device's time zone.
DateTime GetLocalDateTime(DateTime utc);
// Whether daylight-saving time is in force at this local time.
bool IsDayLight(DateTime local);
// Unix time, to the nearest second.
std::int64_t GetTimeStamp();

void CopyBuffer_Set(const std::string& msg);
std::string CopyBuffer_Get();

// Makes this device's user id once, and reads it into the state.
void SetUserId();
// Letters and digits.
std::string GenerateRandomCode(int length);
std::string EncryptMD5_32(std::string_view text);

}  // namespace tarn::MyTool
