#include "engine/assets/key_value_file.h"

#include <algorithm>
#include <optional>

#include "engine/base/error.h"
#include "engine/base/strings.h"

namespace tarn {
namespace {

constexpr size_t kNone = std::string_view::npos;

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Walks the top level of an object without parsing what it walks over.
class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}

    bool AtEnd() {
        while (pos_ < text_.size() && IsSpace(text_[pos_])) ++pos_;
        return pos_ >= text_.size();
    }
    char Next() { return AtEnd() ? '\0' : text_[pos_]; }
    void Skip() { ++pos_; }

    int Line() const { return 1 + static_cast<int>(std::count(text_.begin(), text_.begin() + pos_, '\n')); }
    size_t Column() const {
        const size_t lineStart = text_.rfind('\n', pos_ == 0 ? 0 : pos_ - 1);
        return lineStart == kNone || pos_ == 0 ? pos_ : pos_ - lineStart - 1;
    }

    // The string that starts here, quotes and escapes included; nothing when it does not end on its line.
    std::optional<std::string_view> TakeString() {
        for (size_t i = pos_ + 1; i < text_.size() && text_[i] != '\n'; ++i) {
            if (text_[i] == '\\') {
                ++i;
            } else if (text_[i] == '"') {
                const std::string_view string = text_.substr(pos_, i + 1 - pos_);
                pos_ = i + 1;
                return string;
            }
        }
        return std::nullopt;
    }

    // Up to the comma or brace that ends a member's value, or to the end of the text.
    std::string_view TakeValue() {
        const size_t start = pos_;
        int depth = 0;
        bool inString = false;
        for (; pos_ < text_.size(); ++pos_) {
            const char c = text_[pos_];
            if (inString) {
                if (c == '\\') {
                    ++pos_;
                } else if (c == '"' || c == '\n') {
                    inString = false;
                }
            } else if (c == '"') {
                inString = true;
            } else if (c == '{' || c == '[') {
                ++depth;
            } else if ((c == '}' || c == ']') && depth-- == 0) {
                break;
            } else if (c == ',' && depth == 0) {
                break;
            }
        }
        pos_ = std::min(pos_, text_.size());
        return Trim(text_.substr(start, pos_ - start));
    }

    // After a value that ran over lines and could not be read: goes on at the next line that starts like a
    // member at `column`, or like the object's end.
    void ResumeAfter(std::string_view value, size_t column) {
        size_t line = value.data() - text_.data();
        while ((line = text_.find('\n', line)) != kNone) {
            const size_t first = text_.find_first_not_of(" \t\r", ++line);
            if (first == kNone) break;
            if ((text_[first] == '"' && first - line == column) ||
                (text_[first] == '}' && first - line < column)) {
                pos_ = first;
                return;
            }
        }
        pos_ = text_.size();
    }

    // Goes on after the end of this line.
    void SkipLine() {
        const size_t end = text_.find('\n', pos_);
        pos_ = end == kNone ? text_.size() : end + 1;
    }

private:
    std::string_view text_;
    size_t pos_ = 0;
};

}  // namespace

KeyValueFile KeyValueFile::Read(std::string_view text) {
    KeyValueFile file;
    Scanner scan(WithoutByteOrderMark(text));
    if (scan.Next() != '{') {
        file.unreadable = true;
        file.problems.push_back(fmt::format("line {}: the text is not an object", scan.Line()));
        return file;
    }
    scan.Skip();
    bool lastFailed = false;
    for (;;) {
        if (scan.AtEnd()) {
            // A value that ran to the end has been named already.
            if (!lastFailed)
                file.problems.push_back(fmt::format("line {}: the text ends early", scan.Line()));
            break;
        }
        if (scan.Next() == '}') break;
        if (scan.Next() == ',') {
            scan.Skip();
            continue;
        }
        const int line = scan.Line();
        const size_t column = scan.Column();
        std::optional<std::string> key;
        if (scan.Next() == '"') {
            if (const auto quoted = scan.TakeString()) {
                try {
                    key = Json::Parse(*quoted).AsString();
                } catch (const Error&) {
                }
            }
        }
        lastFailed = true;
        if (!key || scan.Next() != ':') {
            file.problems.push_back(fmt::format("line {}: there is no key and value here", line));
            scan.SkipLine();
            continue;
        }
        scan.Skip();
        const std::string_view value = scan.TakeValue();
        try {
            file.members.push_back({*key, Json::Parse(value), line});
            lastFailed = false;
        } catch (const Error& error) {
            file.problems.push_back(
                fmt::format("line {}: the value of \"{}\" cannot be read: {}", line, *key, error.what()));
            if (Contains(value, "\n")) scan.ResumeAfter(value, column);
        }
    }
    return file;
}

}  // namespace tarn
