#pragma once

#include <string_view>

namespace tarn {

// An entry point of the shared library "lib<name>.so", which is looked for in the application's "Plugins"
// folder and then where the system keeps libraries. Null when either is missing. The library stays loaded.
void* FindNativeEntry(std::string_view libraryName, const char* entryPoint);

}  // namespace tarn
