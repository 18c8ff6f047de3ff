/*
 * Tries the application's own copy of the library before the system's and looks the entry point up
 * in the first one that loads.
 */
#include "engine/host/native_library.h"

#include <dlfcn.h>
#include <fmt/core.h>

#include "engine/base/application.h"

namespace tarn {

void* FindNativeEntry(std::string_view libraryName, const char* entryPoint) {
    const std::string fileName = fmt::format("lib{}.so", libraryName);
    for (const std::string& path : {App().dataPath + "/Plugins/" + fileName, fileName}) {
        // A library that loads but lacks the symbol ends the search with null; the second path is
        // then not tried.
        if (void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) return dlsym(library, entryPoint);
    }
    return nullptr;
}

}  // namespace tarn
