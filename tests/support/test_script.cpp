/*
 * Wraps a few C# members in a class, compiles them with mcs in a temporary folder, and loads the
 * result into a script domain for the test to call. CompileScript can also be used alone on a
 * whole source file.
 */
#include "support/test_script.h"

#include "engine/base/files.h"
#include "engine/base/services.h"
#include "script_host/adaptors/adaptors.h"
#include "support/process.h"

namespace tarn {
namespace {

constexpr std::string_view kOpening = R"(
using System;
using System.Collections;
using System.Collections.Generic;
using System.Linq;
using Tarn;

static class Test
{
    static void Expect<T>(T actual, T expected)
    {
        if (!object.Equals(actual, expected)) throw new Exception($"Expected {expected}, but found {actual}");
    }

    static string Throws(Action action)
    {
        try { action(); } catch (Exception error) { return error.Message; }
        throw new Exception("Expected an exception");
    }
#line 1
)";

}  // namespace

CompiledScript CompileScript(std::string_view source) {
    const TempFolder folder;
    Files::Save(folder / "Test.cs", source);
    Process compiler({"mcs", "-target:library", "-debug", "-warn:0",
                      "-r:" + Service<InterpreterSettings>().proxyAssembly.string(), folder / "Test.cs"});
    if (compiler.Wait() != 0) throw Error("The script does not compile:\n{}", compiler.Output());
    // Both files are read into memory here because the folder is deleted on return. The .mdb file
    // is what `-debug` adds.
    return {Files::ReadBytes(folder / "Test.dll"), Files::ReadBytes(folder / "Test.dll.mdb")};
}

TestScript::TestScript(std::string_view members) {
    // The opening is an argument and not the format, so its own braces are left alone; `}}` writes
    // the single brace that closes the class.
    const CompiledScript compiled = CompileScript(fmt::format("{}{}\n}}", kOpening, members));
    domain.LoadAssembly(compiled.assembly, compiled.symbols);
    domain.RegisterBindings();
    RegisterCrossBindingAdaptors(domain);
}

Value TestScript::Invoke(std::string_view method, const std::vector<Value>& arguments) {
    // The method is found by its name and number of arguments.
    const ScriptMethod found = domain.GetType("Test").RequireMethod(method, arguments.size());
    try {
        return found.Invoke(nullptr, arguments);
    } catch (const ScriptError& error) {
        // A failed test shows the message, so the script's stack trace is added to it; the trace
        // and the thrown object are passed on as well.
        throw ScriptError(fmt::format("{}\n{}", error.what(), error.StackTrace()), error.StackTrace(),
                          error.Thrown());
    }
}

}  // namespace tarn
