#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tarn {

// Names and values, in the order in which they are sent.
using FormFields = std::vector<std::pair<std::string, std::string>>;

// application/x-www-form-urlencoded
std::string EncodeForm(const FormFields& fields);
FormFields DecodeForm(std::string_view text);

// Letters, digits and the characters of `kept` stay; every other byte becomes %XX.
std::string PercentEncode(std::string_view text, std::string_view kept);
// A '%' that starts no escape stays as it is.
std::string PercentDecode(std::string_view text);

// Escapes what cannot stand in an address, and leaves alone what is escaped already.
std::string EscapeUrl(std::string_view url);

// The file that a local address names; none for any other. "jar:file://ANYTHING!/assets/X" is X in the
// application's streaming assets.
std::optional<std::string> LocalPathOf(std::string_view url);

}  // namespace tarn
