#pragma once

#include <string>

#include "engine/base/bytes.h"
#include "engine/scene/component.h"

namespace tarn {

// Asks the check address whether it knows this version of the application, and then starts the hot update.
class CheckVersion final : public Component {
public:
    // Empty before it has woken.
    static Ref<CheckVersion> Instance() { return _instance; }

    void StartCheck();

    // A version that is not known makes this start a check run, which updates without a progress bar.
    bool isExist = true;

protected:
    void OnWake() override { _instance = this; }

private:
    static inline Ref<CheckVersion> _instance;
};

}  // namespace tarn
