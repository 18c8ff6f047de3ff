#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/base/bytes.h"
#include "engine/base/date_time.h"

// The big-endian integers of the message frame, and the clock. An offset outside the array throws, except
// in Decode32, which logs it and leaves `c` as it was.
namespace tarn::Utils {

// Each gives the number of bytes that it covers.
int Encode16(std::span<std::uint8_t> p, int offset, std::int16_t l);
std::int16_t Decode16(ByteView p, int offset, std::int16_t& c);
int Encode32(std::span<std::uint8_t> p, int offset, int l);
int Decode32(ByteView p, int offset, int& c);

// These cover 8 bytes, yet answer 4.
int Encode68(std::span<std::uint8_t> p, int offset, int l);
int Decode64(ByteView p, int offset, std::int64_t& c);

// Local time since the start of the year 1: in milliseconds, and in ticks of 100 ns.
std::int64_t GetTimestamp();
std::int64_t GetDateTimeNowTicks();
DateTime GetDateTime();

// The persistent data directory with a closing slash.
std::string AssetRoom();

}  // namespace tarn::Utils
