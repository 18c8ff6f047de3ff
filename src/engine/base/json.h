#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace tarn {

// A JSON value. Members keep the order in which they were written. Reading it as what it is not throws.
class Json {
public:
    using Array = std::vector<Json>;
    using Members = std::vector<std::pair<std::string, Json>>;

    Json();
    Json(bool value);
    Json(std::int64_t value);
    template <std::integral T>
    Json(T value) : Json(static_cast<std::int64_t>(value)) {}
    Json(double value);
    Json(std::string value);
    Json(std::string_view value) : Json(std::string(value)) {}
    Json(const char* value) : Json(std::string(value)) {}
    Json(Array value);
    Json(Members value);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    // Json::Of({{"name", name}, {"size", 3}})
    static Json Of(Members members) { return Json(std::move(members)); }
    // Comments are allowed. The error of a malformed text gives line and column.
    static Json Parse(std::string_view text);
    // On one line, unless `indent` is positive. Bytes that are not UTF-8 become U+FFFD.
    std::string Dump(int indent = 0) const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(data_); }
    bool IsBool() const { return std::holds_alternative<bool>(data_); }
    bool IsInteger() const { return std::holds_alternative<std::int64_t>(data_); }
    bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(data_); }
    bool IsString() const { return std::holds_alternative<std::string>(data_); }
    bool IsArray() const { return std::holds_alternative<Array>(data_); }
    bool IsObject() const { return std::holds_alternative<Members>(data_); }

    bool AsBool() const;
    std::int64_t AsLong() const;
    int AsInt() const;
    double AsDouble() const;
    float AsFloat() const { return static_cast<float>(AsDouble()); }
    const std::string& AsString() const;
    const Array& AsArray() const;
    const Members& AsMembers() const;

    // Members of an object: null when absent, an error naming the key when absent, or a fallback when
    // absent or null.
    const Json* Find(std::string_view key) const;
    const Json& operator[](std::string_view key) const;
    std::string StringOr(std::string_view key, std::string_view fallback = {}) const;
    std::int64_t LongOr(std::string_view key, std::int64_t fallback = 0) const;
    bool BoolOr(std::string_view key, bool fallback = false) const;

    // Adds or replaces a member; null becomes an object first.
    void Set(std::string_view key, Json value);

    bool operator==(const Json& other) const;

private:
    template <class T>
    const T& Expect(std::string_view what) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Members> data_;
};

}  // namespace tarn
