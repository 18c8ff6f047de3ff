/*
 * Makes new inputs by small random edits. ChangeBytes applies a few rounds of ChangeOnce and then
 * cuts the result to length, while ChangeInPlace may run it on a small window and write that back
 * where it was. The draws come from the mutator's one generator, so an added or reordered draw
 * changes what follows for a given seed.
 */
#include "fuzz/mutator.h"

#include <algorithm>

namespace tarn {
namespace {

constexpr size_t kLongestInput = 32 * 1024;
constexpr std::uint32_t kEdges[] = {0,    1,    7,      8,          9,          0x7F,
                                    0x80, 0xFF, 0xFFFF, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF};
constexpr const char* kNumbers[] = {"0",           "-1",   "0.001", "255", "65536", "2147483647",
                                    "-2147483648", "1e38", "1e999", "nan", "inf",   "9223372036854775807"};

}  // namespace

std::string Mutator::ChangeBytes(std::string input) {
    // The shift is 0 to 3, so 1 to 8 edits are made, and just one in 15 cases of 32.
    for (size_t count = 1 + Below(1 << Below(4)); count > 0; --count) ChangeOnce(input);
    return input.substr(0, kLongestInput);
}

std::string Mutator::ChangeInPlace(std::string input) {
    if (OneIn(2)) return ChangeBytes(std::move(input));
    const size_t at = Below(input.size());
    const std::string piece =
        ChangeBytes(input.substr(at, 4)).substr(0, std::min<size_t>(8, input.size() - at));
    // As many bytes go out as come in, so the size holds: with 100 bytes and `at` 98, the piece is
    // cut to 2.
    return input.replace(at, piece.size(), piece);
}

void Mutator::ChangeOnce(std::string& input) {
    const size_t at = Below(input.size() + 1), length = 1 + Below(1 << Below(7));
    switch (Below(10)) {
        case 0:
            if (at < input.size()) input[at] ^= static_cast<char>(1 << Below(8));
            break;
        case 1:
            input.replace(at, Below(2), 1, static_cast<char>(Below(256)));
            break;
        case 2: {
            const std::uint32_t edge = Pick(kEdges);
            std::string field(reinterpret_cast<const char*>(&edge), 1 << Below(3));
            if (OneIn(2)) std::reverse(field.begin(), field.end());
            input.replace(at, field.size(), field);
            break;
        }
        case 3:
            input.erase(at, OneIn(8) ? input.npos : length);
            break;
        case 4: {
            const std::string piece = input.substr(at, length);
            for (size_t times = 1 + Below(OneIn(16) ? 400 : 4); times > 0; --times) input.insert(at, piece);
            break;
        }
        case 5: {
            // Without seeds another edit is drawn. The recursion ends because cases 0 to 4 need no
            // list.
            if (seeds_.empty()) return ChangeOnce(input);
            const std::string& other = Pick(seeds_);
            input.insert(at, other.substr(Below(other.size()), length));
            break;
        }
        case 6:
            if (const size_t digit = input.find_first_of("0123456789", at); digit != input.npos) {
                // For a run that reaches the end the count is huge, and replace clamps it. A sign
                // before the digits stays, so -5 can become --1.
                input.replace(digit, input.find_first_not_of("0123456789.", digit) - digit, Pick(kNumbers));
            }
            break;
        default:
            if (words_.empty()) return ChangeOnce(input);
            input.replace(at, OneIn(4) ? length : 0, Pick(words_));
    }
}

}  // namespace tarn
