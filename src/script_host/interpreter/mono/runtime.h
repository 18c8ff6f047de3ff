#pragma once

#include <string>

#include "engine/base/bytes.h"
#include "script_host/interpreter/mono/handles.h"

namespace tarn::mono {

// Starts the runtime in interpreter mode, once per process, and gives its root domain. It is never shut down.
// An error on any thread but the one that started it.
MonoDomain* StartRuntime();

// Loads an assembly into the current domain. The bytes are copied.
MonoImage* LoadImage(ByteView assembly, ByteView symbols);

// The class that a System.Type stands for; null for null.
MonoClass* ClassOfType(MonoObject* type);
// A class's full name.
std::string NameOf(MonoClass* type);

}  // namespace tarn::mono
