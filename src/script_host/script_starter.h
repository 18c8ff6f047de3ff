#pragma once

#include "engine/scene/component.h"

namespace tarn {

// Starts the registry and the script in a scene that is opened by itself, without start-up. Its children,
// kept inactive until then, are what the registry expects to find, such as "SoundRoot". In a running game it
// does nothing.
class ScriptStarter final : public Component {
private:
    void OnStart() override;
};

}  // namespace tarn
