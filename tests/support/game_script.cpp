#include "support/game_script.h"

#include "app/wiring/script_wiring.h"
#include "engine/assets/builtin_resources.h"
#include "script_host/cipher/primitives.h"
#include "support/framework.h"
#include "support/keyed_assets.h"
#include "support/test_script.h"

namespace tarn {

Bytes EncipheredEntryType(std::string_view members) {
    const std::string source = fmt::format(
        "using System; using Tarn; namespace HotFix_Project {{ public class Main {{ {} }} }}", members);
    return EncipherScript(CompileScript(source).assembly);
}

Bytes EncipherScript(Bytes assembly) {
    constexpr std::string_view kKey = "00112233445566778899aabbccddeeff", kIv = "1234567890123456";
    BuiltinResources::Add("VideoConfig.txt",
                          fmt::format(R"([{{}}, {{}}, {{}}, {{}}, {{"md5": "{}", "size": {}}}])", kKey, kIv));
    MyDLL::Decrypt::DESEncrypt(assembly, kKey, kIv);
    return assembly;
}

ScriptMain& StartScriptHost(ByteView asset, bool isCSV) {
    OfferAssets({{asset.empty() ? "Other.bytes" : "ProjectSet.dll.bytes", std::string(AsText(asset))}});
    WireScriptHost();
    StartRegistry(isCSV);
    return RequireTFWComponent<ScriptMain>();
}

}  // namespace tarn
