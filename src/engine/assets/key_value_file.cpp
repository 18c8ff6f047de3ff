#include "engine/assets/key_value_file.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <utility>
#include <vector>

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

    int Line() const { return LineAt(pos_); }
    // Counted from 0.
    size_t Column() const { return pos_ - LineStart(pos_); }
    // The line and the column, counted from 1, at which a piece of the text starts.
    std::pair<int, size_t> PlaceOf(std::string_view piece) const {
        const size_t at = piece.data() - text_.data();
        return {LineAt(at), at - LineStart(at) + 1};
    }

    // Goes past the object's opening brace. Stray bytes before it are passed over, and so is a lost brace,
    // when members follow. False when no object can be found.
    bool Open(std::vector<std::string>& problems) {
        if (Next() == '{') {
            Skip();
            return true;
        }
        const int line = Line();
        const size_t brace = text_.find('{', pos_), colon = text_.find(':', pos_);
        if (brace != kNone && (colon == kNone || brace < colon)) {
            const size_t stray = brace - pos_;
            problems.push_back(fmt::format("line {}: {} stray byte{} before the object", line, stray,
                                           stray == 1 ? "" : "s"));
            pos_ = brace + 1;
            return true;
        }
        const size_t quote = text_.find('"', pos_);
        if (colon != kNone && quote != kNone && quote < colon) {
            problems.push_back(fmt::format("line {}: the object has lost its opening brace", line));
            pos_ = quote;
            return true;
        }
        problems.push_back(fmt::format("line {}: the text is not an object", line));
        return false;
    }

    // Whether what is left could hold a member. The colon found is kept, so that many braces cost one search.
    bool HoldsMoreMembers() {
        if (nextColon_ != kNone && nextColon_ < pos_) nextColon_ = text_.find(':', pos_);
        return nextColon_ != kNone;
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
        // Trimmed in place, since its position is asked for.
        size_t first = start, last = pos_;
        while (first < last && IsSpace(text_[first])) ++first;
        while (last > first && IsSpace(text_[last - 1])) --last;
        return text_.substr(first, last - first);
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
    int LineAt(size_t at) const {
        return 1 + static_cast<int>(std::count(text_.begin(), text_.begin() + at, '\n'));
    }
    size_t LineStart(size_t at) const {
        const size_t lineFeed = at == 0 ? kNone : text_.rfind('\n', at - 1);
        return lineFeed == kNone ? 0 : lineFeed + 1;
    }

    std::string_view text_;
    size_t pos_ = 0;
    size_t nextColon_ = 0;
};

// Whether a value's text holds a comment, which the reader allows, outside its strings.
bool HasComment(std::string_view value) {
    bool inString = false;
    for (size_t i = 0; i < value.size(); ++i) {
        if (inString) {
            if (value[i] == '\\') {
                ++i;
            } else if (value[i] == '"') {
                inString = false;
            }
        } else if (value[i] == '"') {
            inString = true;
        } else if (value[i] == '/' && i + 1 < value.size() && (value[i + 1] == '/' || value[i + 1] == '*')) {
            return true;
        }
    }
    return false;
}

// The reader counts lines and columns from the start of the value it was given; the file's count is the one
// to show: "at line 2, column 5" within a value that starts at line 7, column 12 is line 8, column 5.
std::string InFile(std::string message, int valueLine, size_t valueColumn) {
    constexpr std::string_view kLine = " at line ", kColumn = ", column ";
    const size_t at = message.find(kLine);
    if (at == kNone) return message;
    const char* end = message.data() + message.size();
    int line = 0;
    size_t column = 0;
    const auto lineRead = std::from_chars(message.data() + at + kLine.size(), end, line);
    if (lineRead.ec != std::errc() || !std::string_view(lineRead.ptr, end).starts_with(kColumn))
        return message;
    const auto columnRead = std::from_chars(lineRead.ptr + kColumn.size(), end, column);
    if (columnRead.ec != std::errc()) return message;
    const std::string place = fmt::format(" at line {}, column {}", valueLine + line - 1,
                                          line == 1 ? valueColumn + column - 1 : column);
    return message.replace(at, columnRead.ptr - (message.data() + at), place);
}

}  // namespace

KeyValueFile KeyValueFile::Read(std::string_view text) {
    KeyValueFile file;
    Scanner scan(WithoutByteOrderMark(text));
    if (!scan.Open(file.problems)) {
        file.unreadable = true;
        return file;
    }
    bool lastFailed = false, closedEarly = false;
    for (;;) {
        if (scan.AtEnd()) {
            // A value that ran to the end has been named already.
            if (!lastFailed)
                file.problems.push_back(fmt::format("line {}: the text ends early", scan.Line()));
            break;
        }
        if (scan.Next() == '}') {
            scan.Skip();
            if (scan.AtEnd()) break;
            const int line = scan.Line();
            if (!scan.HoldsMoreMembers()) {
                file.problems.push_back(fmt::format("line {}: there is more after the object's end", line));
                break;
            }
            // A brace too many costs nothing of what follows it.
            if (!std::exchange(closedEarly, true))
                file.problems.push_back(
                    fmt::format("line {}: the object goes on after a closing brace", line));
            continue;
        }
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
            Json parsed = Json::Parse(value);
            std::string asWritten = HasComment(value) ? parsed.Dump() : std::string(value);
            file.members.push_back({*key, std::move(parsed), line, std::move(asWritten)});
            lastFailed = false;
        } catch (const Error& error) {
            const auto [valueLine, valueColumn] = scan.PlaceOf(value);
            file.problems.push_back(fmt::format("line {}: the value of \"{}\" cannot be read: {}", line, *key,
                                                InFile(error.what(), valueLine, valueColumn)));
            if (Contains(value, "\n")) scan.ResumeAfter(value, column);
        }
    }
    return file;
}

}  // namespace tarn
