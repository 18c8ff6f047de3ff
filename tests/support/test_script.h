#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/value_traits.h"
#include "script_host/interpreter/script_domain.h"

namespace tarn {

struct CompiledScript {
    Bytes assembly, symbols;
};

// Compiles one C# file against the proxies; an error with the compiler's words when that fails.
// It takes about a second, so let one test check several things.
CompiledScript CompileScript(std::string_view source);

// A few members of a static C# class, running in a domain of their own. Make it inside an EngineTest:
//
//   TestScript script(R"(
//       static int clicks;
//       static void Listen(Button button) => button.onClick.AddListener(() => clicks++);
//       static void Verify() { Expect(clicks, 1); }
//   )");
//   script.Call("Listen", button);
//
// System, its collections, Linq and Tarn are in use. Expect(actual, expected) throws when the two differ, and
// Throws(action) gives the message of the exception that the action must throw.
class TestScript {
public:
    explicit TestScript(std::string_view members);

    // What the script throws arrives as a ScriptError, with its stack trace in the message.
    template <class... Args>
    Value Call(std::string_view method, const Args&... arguments) {
        return Invoke(method, {Argument(arguments)...});
    }

    ScriptDomain domain;

private:
    template <class T>
    static Value Argument(const T& argument) {
        return ToValue(argument);
    }
    static Value Argument(const char* text) { return text; }

    Value Invoke(std::string_view method, const std::vector<Value>& arguments);
};

}  // namespace tarn
