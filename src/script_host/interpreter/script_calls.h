#pragma once

#include <cstdint>
#include <optional>
#include <string>

// What the main thread is running of the script, for a thread that watches over it.
namespace tarn::ScriptCalls {

struct Running {
    std::uint64_t serial;  // one per call from native code, so that a long call is told from many short ones
    std::string method;    // "Namespace.Type.Method"; nested calls back into the script are not counted
};

// Any thread. Nothing while the main thread is outside the script.
std::optional<Running> Current();

// Any thread. Has the interpreter abort that call where it stands, so that it throws a ScriptError to its
// caller. A loop is stopped at its next turn; a recursion without loops never is. False once it has returned.
bool Stop(std::uint64_t serial);

}  // namespace tarn::ScriptCalls
