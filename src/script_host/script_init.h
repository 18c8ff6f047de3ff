#pragma once

#include <memory>

#include "engine/base/bytes.h"
#include "engine/base/task.h"

namespace tarn {

class ScriptDomain;
class Value;

// Fetches "ProjectSet.dll" through the asset loader, deciphers it and sets the interpreter up for it.
// Main thread only.
class ScriptInit final : public Object {
public:
    // `loaded` is called once, some frames later. After a failure, which is logged, it never is.
    void Init(std::shared_ptr<ScriptDomain> domain, Action loaded);
    void OnDestroy() { fs = {}; }

private:
    void LoadHotFixAssembly();
    void OnAssetLoaded(const Value& asset);
    void Execute();
    static Task Delay(Ref<ScriptInit> self);

    std::shared_ptr<ScriptDomain> domain_;
    Action loaded_;
    Bytes fs;  // the deciphered assembly
    int isExecute = 0;
};

}  // namespace tarn
