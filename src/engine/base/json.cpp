/*
 * Turns text into a Json and back by way of the nlohmann library, and gives typed access to the
 * result. Parsing feeds the library's events to Builder, which keeps the open containers on a
 * stack and leaves the finished tree in `result`. Dumping copies the tree into the library's
 * ordered type first, so that members keep their order. Typed reads end in Expect, which throws
 * when the value holds another kind, and reads by key go through Find.
 */
#include "engine/base/json.h"

#include <climits>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/base/error.h"

namespace tarn {
namespace {

// Copying and destroying a value recurse, so outside text must not nest without end.
constexpr size_t kDeepest = 256;

// Builds a Json from the parser's events. Containers are filled on a stack and moved to their parents.
class Builder final : public nlohmann::json::json_sax_t {
public:
    Json result;

    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(std::int64_t value) override { return Add(value); }
    bool number_unsigned(std::uint64_t value) override {
        // A number such as 18446744073709551615 does not fit a signed 64-bit integer, so it is
        // kept as the nearest double.
        return Add(value > INT64_MAX ? Json(static_cast<double>(value)) : Json(value));
    }
    bool number_float(double value, const std::string&) override { return Add(value); }
    bool string(std::string& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { return false; }

    bool start_object(size_t) override { return Open(true); }
    bool start_array(size_t) override { return Open(false); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(std::string& name) override {
        // The null is a placeholder; the value's own event comes next and Add overwrites it.
        open_.back().members.emplace_back(std::move(name), Json());
        return true;
    }

    bool parse_error(size_t, const std::string&, const nlohmann::detail::exception& error) override {
        const std::string_view text = error.what();
        throw Error("JSON {}", text.substr(text.find("] ") + 2));
    }

private:
    struct Container {
        bool isObject;
        Json::Array items;
        Json::Members members;
    };

    // Puts a finished value where it belongs: the result when no container is open, the member
    // named last in an object, or the end of an array. Returning true tells the parser to go on.
    bool Add(Json value) {
        if (open_.empty()) {
            result = std::move(value);
        } else if (open_.back().isObject) {
            open_.back().members.back().second = std::move(value);
        } else {
            open_.back().items.push_back(std::move(value));
        }
        return true;
    }

    bool Open(bool isObject) {
        // Checked before the push, so 256 open containers are accepted and the 257th throws.
        if (open_.size() == kDeepest) throw Error("JSON nests deeper than {} levels", kDeepest);
        open_.push_back({isObject});
        return true;
    }

    // The container leaves the stack before Add runs, so that Add sees its parent on top, or an
    // empty stack when it was the outermost one.
    bool Close() {
        Container done = std::move(open_.back());
        open_.pop_back();
        return Add(done.isObject ? Json(std::move(done.members)) : Json(std::move(done.items)));
    }

    std::vector<Container> open_;
};

// Integers are tested before numbers because IsNumber is true for both; the other way round, 3
// would be written as 3.0. Empty containers are created explicitly, since an untouched library
// value is null and would not print as [] or {}. A null Json falls through all tests and returns
// just that.
nlohmann::ordered_json ToLibrary(const Json& json) {
    if (json.IsBool()) return json.AsBool();
    if (json.IsInteger()) return json.AsLong();
    if (json.IsNumber()) return json.AsDouble();
    if (json.IsString()) return json.AsString();

    nlohmann::ordered_json result;
    if (json.IsArray()) {
        result = nlohmann::ordered_json::array();
        for (const Json& item : json.AsArray()) result.push_back(ToLibrary(item));
    } else if (json.IsObject()) {
        result = nlohmann::ordered_json::object();
        for (const auto& [key, value] : json.AsMembers()) result[key] = ToLibrary(value);
    }
    return result;
}

}  // namespace

Json::Json() = default;
Json::Json(bool value) : data_(value) {}
Json::Json(std::int64_t value) : data_(value) {}
Json::Json(double value) : data_(value) {}
Json::Json(std::string value) : data_(std::move(value)) {}
Json::Json(Array value) : data_(std::move(value)) {}
Json::Json(Members value) : data_(std::move(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

// Taking the argument by value serves copies and moves alike. It is complete before the old data
// goes, so a Json may be assigned from one of its own members.
Json& Json::operator=(Json other) noexcept {
    data_ = std::move(other.data_);
    return *this;
}

Json Json::Parse(std::string_view text) {
    Builder builder;
    // The two flags make text after the value an error and let comments be skipped.
    nlohmann::json::sax_parse(text, &builder, nlohmann::json::input_format_t::json, true, true);
    return std::move(builder.result);
}

std::string Json::Dump(int indent) const {
    // For the library an indent of 0 still means line breaks, and only -1 gives a single line. The
    // `false` leaves non-ASCII characters as they are instead of escaping them.
    return ToLibrary(*this).dump(indent > 0 ? indent : -1, ' ', false,
                                 nlohmann::json::error_handler_t::replace);
}

template <class T>
const T& Json::Expect(std::string_view what) const {
    if (const T* held = std::get_if<T>(&data_)) return *held;
    // Indexed by the variant's index, so the order must match the alternatives of data_.
    static constexpr const char* kNames[] = {"null",     "a boolean", "a whole number", "a number",
                                             "a string", "an array",  "an object"};
    throw Error("expected {}, found {}", what, kNames[data_.index()]);
}

bool Json::AsBool() const {
    return Expect<bool>("true or false");
}

std::int64_t Json::AsLong() const {
    const double* number = std::get_if<double>(&data_);
    // A double without a fraction counts as whole: 3.0 reads as 3, while 3.5 goes on to Expect and
    // throws. The limit lies just under 2^63, about 9.22e18, which keeps the cast defined. NaN
    // fails the first comparison and infinity the last.
    if (number && std::trunc(*number) == *number && std::abs(*number) < 9e18)
        return static_cast<std::int64_t>(*number);
    return Expect<std::int64_t>("a whole number");
}

int Json::AsInt() const {
    const std::int64_t value = AsLong();
    if (value < INT_MIN || value > INT_MAX) throw Error("{} is out of range", value);
    return static_cast<int>(value);
}

double Json::AsDouble() const {
    // Integers are widened, which rounds those beyond 2^53 that a double cannot hold.
    return IsInteger() ? static_cast<double>(AsLong()) : Expect<double>("a number");
}

const std::string& Json::AsString() const {
    return Expect<std::string>("a string");
}

const Json::Array& Json::AsArray() const {
    return Expect<Array>("an array");
}

const Json::Members& Json::AsMembers() const {
    return Expect<Members>("an object");
}

// A linear search in which the first of several equal names wins. The pointer lasts only until the
// members change. Throws when this is not an object.
const Json* Json::Find(std::string_view key) const {
    for (const auto& [name, value] : AsMembers()) {
        if (name == key) return &value;
    }
    return nullptr;
}

const Json& Json::operator[](std::string_view key) const {
    const Json* member = Find(key);
    if (!member) throw Error("\"{}\" is missing", key);
    return *member;
}

// The fallback covers an absent or null member only; one of another kind still throws. LongOr and
// BoolOr follow the same rule.
std::string Json::StringOr(std::string_view key, std::string_view fallback) const {
    const Json* member = Find(key);
    return member && !member->IsNull() ? member->AsString() : std::string(fallback);
}

std::int64_t Json::LongOr(std::string_view key, std::int64_t fallback) const {
    const Json* member = Find(key);
    return member && !member->IsNull() ? member->AsLong() : fallback;
}

bool Json::BoolOr(std::string_view key, bool fallback) const {
    const Json* member = Find(key);
    return member && !member->IsNull() ? member->AsBool() : fallback;
}

void Json::Set(std::string_view key, Json value) {
    if (IsNull()) data_ = Members();
    if (const Json* member = Find(key)) {
        // Set itself is not const, so the cast only undoes what Find added. A replaced member
        // keeps its place in the order.
        const_cast<Json&>(*member) = std::move(value);
    } else {
        std::get<Members>(data_).emplace_back(key, std::move(value));
    }
}

bool Json::operator==(const Json& other) const {
    // Kind and order count: the integer 1 differs from the double 1.0, and objects with the same
    // members in another order are unequal.
    return data_ == other.data_;
}

}  // namespace tarn
