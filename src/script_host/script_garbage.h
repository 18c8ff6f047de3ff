#pragma once

namespace tarn {

// A full collection of the game script's garbage. Without a running script there is none.
void CollectScriptGarbage();

}  // namespace tarn
