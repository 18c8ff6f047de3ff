#pragma once

#include <memory>
#include <type_traits>

// Whatever there is one of per run of the engine lives here instead of in a static, so that every run (and
// every test) starts clean. Things are made and provided on the main thread; any thread may then look
// them up.
namespace tarn {

namespace detail {
template <class T>
inline T* service = nullptr;
template <class Interface>
inline std::shared_ptr<Interface> provided;

void AtEndOfRun(void (*cleanUp)());
}  // namespace detail

// The run's T, made at its first use. Services end in the reverse order of their making.
template <class T>
T& Service() {
    if (!detail::service<T>) [[unlikely]] {
        detail::service<T> = new T();
        detail::AtEndOfRun([] {
            delete detail::service<T>;
            detail::service<T> = nullptr;
        });
    }
    return *detail::service<T>;
}

// The run's T if it has been made, else null.
template <class T>
T* FindService() {
    return detail::service<T>;
}

// Supplies an interface that a lower folder declares, replacing what was supplied before.
template <class Interface>
void Provide(std::shared_ptr<std::type_identity_t<Interface>> implementation) {
    detail::provided<Interface> = std::move(implementation);
    detail::AtEndOfRun([] { detail::provided<Interface>.reset(); });
}

// Null when nothing has been supplied.
template <class Interface>
Interface* Provided() {
    return detail::provided<Interface>.get();
}

// Ends every service and forgets every provided interface.
void EndServices();

}  // namespace tarn
