#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/base/bytes.h"
#include "engine/base/log.h"
#include "engine/base/task.h"

namespace tarn {

class ScriptDomain;
class Value;

// Fetches "ProjectSet.dll" through the asset loader, deciphers it and sets the interpreter up for it.
// Main thread only.
class ScriptInit final : public Object {
public:
    // `loaded` is called once, some frames later. After a failure it never is: start-up fails instead.
    void Init(std::shared_ptr<ScriptDomain> domain, Action loaded);
    void OnDestroy() { fs = {}; }

private:
    void LoadHotFixAssembly();
    void OnAssetLoaded(const Value& asset);
    void Execute();
    static Task Delay(Ref<ScriptInit> self);

    struct LoadErrors {
        std::mutex mutex;
        std::string last;
        std::optional<LogListener> listener;
    };

    std::shared_ptr<ScriptDomain> domain_;
    Action loaded_;
    Bytes fs;                                 // the deciphered assembly
    std::shared_ptr<LoadErrors> loadErrors_;  // while the assembly is being loaded
    int isExecute = 0;
};

}  // namespace tarn
