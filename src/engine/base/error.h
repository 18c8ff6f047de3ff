#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include <fmt/core.h>

namespace tarn {

// The base of everything that Tarn throws. The message says what failed and where.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}

    template <class First, class... Rest>
    Error(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest)
        : Error(fmt::format(format, std::forward<First>(first), std::forward<Rest>(rest)...)) {}

    // Only errors that come out of the script carry one.
    virtual std::string StackTrace() const { return {}; }
};

// What a pointer, handle or optional holds; an error naming `what` when it is empty.
template <class Pointer>
auto& Required(const Pointer& pointer, std::string_view what) {
    if (!pointer) throw Error("{} is not set", what);
    return *pointer;
}

// The element at an index that came from outside; an error naming `what` when there is none.
template <class Container>
auto& At(Container& container, long long index, std::string_view what) {
    if (index < 0 || index >= std::ssize(container)) {
        throw Error("{}: index {} is out of range (count {})", what, index, std::size(container));
    }
    return container[static_cast<size_t>(index)];
}

}  // namespace tarn
