#pragma once

namespace tarn {

class ScriptDomain;

// Those for messages, iterators and comparers.
void RegisterCrossBindingAdaptors(ScriptDomain& domain);

}  // namespace tarn
