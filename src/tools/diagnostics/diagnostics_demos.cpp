/*
 * Lets the keyboard drive the logger, the error reporter, the robot client and the frame-rate
 * displays. Each component polls its keys in OnFrame and calls the tool directly. ReportKeys also
 * has a start step, which must set the server addresses before its first message is sent.
 */
#include "tools/diagnostics/diagnostics_demos.h"

#include "engine/base/application.h"
#include "engine/base/files.h"
#include "engine/base/services.h"
#include "engine/base/worker_pool.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "script_host/cipher/shipped_files.h"
#include "startup/launch/config_info.h"
#include "tools/diagnostics/bug_reporter.h"
#include "tools/diagnostics/crash_report.h"
#include "tools/diagnostics/frame_rate.h"

namespace tarn {

void LogKeys::OnFrame() {
    if (Input::WasPressed(Key::L)) Log::Info("舰队已起航 The fleet has sailed");
    if (Input::WasPressed(Key::W)) Log::Warning("风暴将至 A storm is near");
    if (Input::WasPressed(Key::A)) Log::Write(LogType::Assert, "航线有误 The course is wrong");
    // The stack trace is written by hand, so that there is a known one to look for in the output.
    if (Input::WasPressed(Key::E)) Log::Write(LogType::Error, "船体进水 The hull leaks", "  at Ship.Sail()");
    if (Input::WasPressed(Key::T))
        Service<WorkerPool>().Run([] { Log::Error("An error on another thread"); });
}

void ReportKeys::OnStart() {
    const Bytes config = MyTool::Decrypt(Files::ReadBytes(App().StreamingAssetsPath() + "/Config.dat"));
    const std::string server = ConfigInfo::Parse(AsText(config)).configUrl;
    // The paths are appended as they stand, so the configured address must end with a slash.
    Require<BugReporter>().StartReport_Server("1", server + "bridge/account.do");
    // Post throws while this is empty, so it is set here, before any key can send.
    CrashReport::Settings().WebHookUrl = server + "robot/send";
    Log::Info("Reports and robot messages go to {}", server);
}

void ReportKeys::OnFrame() {
    const std::string picture = "https://example.com/fleet.png", page = "https://example.com/fleet";
    // Plain digits without a leading zero, as SendText requires.
    const std::vector<std::string> crew = {"15550100", "15550101"};
    const auto pressed = [](int digit) {
        if (!Input::WasPressed(KeyAfter(Key::Digit0, digit))) return false;
        // Logged before the send, so the line is there even if the send throws. The send itself
        // holds up this frame until the answer has come.
        Log::Info("Sending robot message {}", digit);
        return true;
    };
    if (pressed(1)) CrashReport::SendText("The \"Tern\" has sailed", crew, false);
    if (pressed(2)) CrashReport::SendLink("Fleet", "Today's roster", picture, page);
    if (pressed(3)) CrashReport::SendMarkdown("Fleet", "**Three** ships", picture, crew, true);
    if (pressed(4))
        CrashReport::SendActionCard("Fleet", picture, "Storm", "Make for port", "Open", page, "0");
    if (pressed(5))
        CrashReport::SendActionCard("Fleet", picture, "Storm", "Sail?", "Yes", "No", page, page, "1");
    if (pressed(6)) CrashReport::SendFeedCard("Fleet", page, picture, "Harbour", page, picture);
}

void FrameRateKeys::OnFrame() {
    if (Input::WasPressed(Key::Tab)) {
        auto& counted = Require<FpsTool>();
        // The display takes over the counter's state before the counter flips, so exactly one of
        // them is on afterwards, even if both were on before.
        Require<FPSDisplay>().SetEnabled(counted.Enabled());
        counted.SetEnabled(!counted.Enabled());
    }

    constexpr int kSlowest = 15, kFastest = 240;
    // If both keys go down in the same frame, Up wins.
    const bool up = Input::WasPressed(Key::Up);
    if (!up && !Input::WasPressed(Key::Down)) return;
    int& rate = App().targetFrameRate;
    // From 60, Up gives 120, then 240 and stays there; Down gives 30, then 15 and stays there. A
    // rate of zero or below comes out as 15.
    rate = std::clamp(up ? rate * 2 : rate / 2, kSlowest, kFastest);
    Log::Info("Aiming for {} frames per second", rate);
}

}  // namespace tarn
