#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace tarn {

namespace SequentialFSM {
class SequentialFSMControl;
}
struct ConfigInfo;

// Boots the client: configuration, agreement and logo, and then the version check, which hands over to the
// hot update, which ends with StartGame. It shares its object with GameMain.
class Launch final : public Component {
public:
    enum class EditorServerType { Test, Pre, Check };

    // Empty before it has woken.
    static Ref<Launch> Instance() { return _instance; }

    // Starts the framework, and with it the script.
    void StartGame();
    // Whether this platform asks the player to accept the agreement.
    bool NeedAuthen() const;

    // The configuration overwrites these three.
    EditorServerType ServerType = EditorServerType::Test;
    bool showFps = true;
    bool showBug = true;

    bool enableLog = true;  // unread: the configuration's switch is the one that counts
    bool enableWX = false;  // the side bars of the mini-game layout
    std::shared_ptr<SequentialFSM::SequentialFSMControl> fsm;

protected:
    void OnWake() override { _instance = this; }
    void OnStart() override;

private:
    void OnFrame() override;

    void Apply(std::shared_ptr<ConfigInfo> config);
    void Initialize();
    Task AskForAgreement();
    void ShowLogo();
    void EndLogo();

    static inline Ref<Launch> _instance;
};

}  // namespace tarn
