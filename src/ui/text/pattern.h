#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/text/text_generator.h"

namespace re2 {
class RE2;
}

namespace tarn {

// A regular expression, written in ASCII, that searches code points in linear time whatever the text.
class Pattern {
public:
    // The whole match and then its groups. One that took no part is empty.
    using Match = std::vector<TextRange>;

    // A leading "(?s)" lets the dot match a line break.
    explicit Pattern(const std::string& expression);
    ~Pattern();

    std::vector<Match> FindAll(std::u32string_view text) const;

private:
    std::unique_ptr<re2::RE2> expression_;
};

inline std::u32string_view Slice(std::u32string_view text, TextRange range) {
    return text.substr(range.start, range.Length());
}

std::string Utf8Slice(std::u32string_view text, TextRange range);

}  // namespace tarn
