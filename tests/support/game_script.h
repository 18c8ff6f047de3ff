#pragma once

#include <string_view>

#include "script_host/script_main.h"

namespace tarn {

// The assembly of a "HotFix_Project.Main" with these members, enciphered as it ships. The key material is
// added to the built-in resources.
Bytes EncipheredEntryType(std::string_view members);
Bytes EncipherScript(Bytes assembly);

// Offers the bytes as "ProjectSet.dll" and starts a registry with the real script host, which then needs some
// 0.6 s of frames to start the game. Without bytes there is no such asset.
ScriptMain& StartScriptHost(ByteView asset, bool isCSV = false);

}  // namespace tarn
