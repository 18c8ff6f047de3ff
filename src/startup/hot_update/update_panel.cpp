/*
 * Drives the widgets of the hot update's panel. Open instantiates the prefab under the UI root and
 * stores the text and slider references that the other methods write through, so it has to come
 * first. The bar is written from two sides: SetFraction sets it together with the percent line,
 * while FillBar moves the slider alone, frame by frame.
 */
#include "startup/hot_update/update_panel.h"

#include "core/ui/ui_root.h"
#include "engine/assets/builtin_resources.h"
#include "engine/assets/template.h"
#include "engine/base/strings.h"
#include "engine/base/time.h"
#include "engine/media/audio_source.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/text/text.h"
#include "platform/wx_tool.h"
#include "startup/hot_update/startup_text.h"
#include "startup/hot_update/update_progress.h"

namespace tarn {

void UpdatePanel::Open() {
    const auto original = BuiltinResources::Require<Template>("Prefab/ResHotUpdatePanel");
    hotUpdatePanel = Instantiate(*original, UIRoot::Instance->TrUIPanel->Child("HotUpdate").GetTransform());
    hotUpdatePanel->SetName("ResHotUpdatePanel");

    auto& music = hotUpdatePanel->Require<AudioSource>();
    // A preference that does not parse as a bool counts as music on, so only a value that parses
    // as false mutes the source.
    music.SetMuted(!ParseBool(WXTool::Prefs_Get_String("music_on")).value_or(true));
    music.SetVolume(WXTool::Prefs_Get_Float("music_num", 1));

    const SceneObject& group = hotUpdatePanel->Child("Bg/Group");
    text_desc = group.Child("Text_Tip").Require<Text>();
    text_percent = group.Child("Text_Tip/Text_Percent").Require<Text>();
    text_progress = group.Child("Text_Progress").Require<Text>();
    slider = group.Child("Slider").Require<Slider>();

    slider->SetValue(0);
    ClearFigures();
    ShowBar(false);
    hotUpdatePanel->SetActive(true);
    SetDescription(TextOf(StartupText::Opening));
}

void UpdatePanel::SetDescription(std::string text) {
    text_desc->SetText(std::move(text));
}

void UpdatePanel::ShowBar(bool shown) {
    slider->Owner().SetActive(shown);
}

void UpdatePanel::SetFraction(float fraction) {
    slider->SetValue(fraction);
    text_percent->SetText(fmt::format("{:.1f}%", fraction * 100));
}

void UpdatePanel::SetFigures(const UpdateProgress& progress) {
    const std::string done = fmt::format("{:.1f}", ToMiB(progress.alreadyDownloadSize));
    const std::string total = fmt::format("{:.1f}", ToMiB(progress.totalSize));
    // Truncated first because the format alone would round: a speed of 15.7 shows as 15, not 16.
    const std::string speed = fmt::format("{:.0f}", std::trunc(progress.speed));
    text_progress->SetText(FillSlots(TextOf(StartupText::ProgressFormat), {done, total, speed, ""}));
}

void UpdatePanel::ClearFigures() {
    text_percent->SetText("");
    text_progress->SetText("");
}

Task UpdatePanel::FillBar(float seconds) {
    ShowBar(true);
    const float from = slider->GetValue();
    // From 0.4 and over 2 seconds, the bar stands at 0.7 after 1 second. The clamp holds a last
    // frame that overshoots at the end. With 0 seconds the loop is never entered, so nothing is
    // divided by 0 and the bar stays put.
    for (float elapsed = 0; elapsed < seconds;) {
        co_await NextFrame();
        elapsed += Time::Delta();
        slider->SetValue(Lerp(from, 1.0f, Clamp01(elapsed / seconds)));
    }
}

}  // namespace tarn
