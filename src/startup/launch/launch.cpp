#include "startup/launch/launch.h"

#include "core/registry/game_main.h"
#include "core/sound/sound_root.h"
#include "core/state_machine/sequential_fsm_control.h"
#include "core/ui/ui_root.h"
#include "engine/base/application.h"
#include "engine/base/services.h"
#include "engine/base/time.h"
#include "engine/host/device.h"
#include "engine/ui/graphics/raw_image.h"
#include "platform/sdk/sdk_variants.h"
#include "platform/window/sdk_helper.h"
#include "platform/wx_tool.h"
#include "startup/hot_update/res_hot_update.h"
#include "startup/launch/agreement_panel.h"
#include "startup/launch/check_version.h"
#include "startup/launch/game_root.h"
#include "startup/launch/launch_tools.h"
#include "startup/my_tool/language.h"
#include "startup/my_tool/posts.h"
#include "startup/my_tool/state.h"

namespace tarn {
namespace {

constexpr Vector2 kLogoSize{1732, 720};

// The backup edition of the Universal Windows Platform build has a logo of its own.
std::string LogoFile() {
    auto* uwp = dynamic_cast<SDK::SDKInterfaceUWP*>(&SDK::SDKInterface::Instance());
    return uwp && uwp->SDKCallWithRet("IsMain", "") != "1" ? "video_logo_1.mp4" : "video_logo.mp4";
}

}  // namespace

bool Launch::NeedAuthen() const {
    return App().platform == Platform::Android || App().platform == Platform::Editor;
}

void Launch::OnStart() {
    GameRoot::Instance()->GetConfig({this, &Launch::Apply});
}

void Launch::OnFrame() {
    if (fsm) fsm->Update(Time::Delta());
}

void Launch::Apply(std::shared_ptr<ConfigInfo> config) {
    MyTool::State().curConfigInfo = config;
    ServerType = static_cast<EditorServerType>(config->serverType);
    showFps = config->showFps;
    showBug = config->showBug;

    ResHotUpdate& update = *ResHotUpdate::Instance();
    update.hotMode = config->hotMode;
    update.isOnline = config->isOnline;
    update.isTest = config->isTest;
    update.ConfigUrl = config->configUrl + config->url;
    GameRoot::Instance()->GetUrlConfig({this, &Launch::Initialize});
}

void Launch::Initialize() {
    LaunchTools* tools = Provided<LaunchTools>();
    if (tools && showFps) tools->AddFrameRateDisplay(Owner());
    if (tools && showBug) tools->AddLogConsole(Owner());
    SDK::SDKHelper::SetNotchWidth();
    SDK::SDKHelper::SetWidth_WX();
    App().targetFrameRate = 60;
    MyTool::SendActionPointOption(SDK::OptionType::StartGame);
    if (tools) tools->AddErrorReporter(Owner());
    fsm = std::make_shared<SequentialFSM::SequentialFSMControl>();
    StartTask(AskForAgreement());
}

Task Launch::AskForAgreement() {
    co_await Seconds(0.5);
    if (NeedAuthen() && !IsAgreementAccepted()) {
        ShowAgreement({this, &Launch::ShowLogo});
    } else {
        ShowLogo();
    }
}

// There is no culture to set here: the engine writes dates and numbers the "en-US" way on every device.
void Launch::ShowLogo() {
    UIRoot::Instance->startCheck = true;
    WXTool::Prefs_Set_String("DeviceInfo", Device().model);
    MyTool::GetCurLanguage();
    // The web platform plays no shipped videos.
    if (ResHotUpdate::IsWebGL || App().platform == Platform::Web) return EndLogo();

    const Ref<SceneObject> screen = UIRoot::Instance->TrUIPanel->FindChild("HotUpdate/Video");
    const Ref<RawImage> image = screen ? screen->GetComponent<RawImage>() : nullptr;
    SoundRoot::Instance()->PlayVideo(image, LogoFile(), kLogoSize, false, {this, &Launch::EndLogo});
}

void Launch::EndLogo() {
    MyTool::SendActionPointOption(SDK::OptionType::LogoEnd);
    CheckVersion::Instance()->StartCheck();
}

void Launch::StartGame() {
    Require<GameMain>().InitGameMain(false);
}

}  // namespace tarn
