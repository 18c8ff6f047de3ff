// tarn-bindgen OUT.cs: writes the C# proxies of every described type.
#include <cstdio>

#include <fmt/core.h>

#include "app/bindgen/proxy_source.h"
#include "app/wiring/wiring.h"
#include "engine/base/files.h"
#include "engine/reflect/type_registry.h"

int main(int count, char** arguments) {
    using namespace tarn;
    if (count != 2) {
        fmt::print(stderr, "Usage: tarn-bindgen OUT.cs\n");
        return 2;
    }
    try {
        DescribeAllTypes(Types());
        const std::string source = GenerateProxySource(Types());
        // An untouched file spares the build everything that is made from it.
        const Files::Path out = arguments[1];
        if (!Files::Exists(out) || Files::ReadText(out) != source) Files::Save(out, source);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "tarn-bindgen: error:\n{}\n", error.what());
        return 1;
    }
}
