/*
 * Serves the play and pause requests set in the fields by putting the entry at PlayIndex on the
 * director. The timeline is set before the speed, since a backwards start is worked out from the
 * duration of the timeline the director holds.
 */
#include "world/scenery/playble_refrences.h"

#include "engine/base/application.h"

namespace tarn {

void PlaybleRefrences::OnFrame() {
    // Reading a request clears it. With both set, the pause stays set and is served on the next
    // frame.
    if (std::exchange(OnStartPlay, false)) {
        StartPlay();
    } else if (std::exchange(OnPausePlay, false)) {
        PausePlay();
    }
}

void PlaybleRefrences::StartPlay() {
    if (!CanPlay()) return;
    if (PlayIndex < 0 || PlayIndex >= std::ssize(playables))
        return Log::Error("播放列表中不存在序号为{0}的播放项", PlayIndex);
    const std::shared_ptr<Timeline>& entry = playables[PlayIndex];
    if (!entry) return Log::Error("播放列表中序号为{0}的播放项为空", PlayIndex);

    if (dir->GetTimeline() != entry || ForceStart) {
        dir->SetTimeline(entry);
        dir->wrap = PlayMode;
    }
    SetTimeLineSpeed(*dir, GetSpeed());
    dir->Play();
}

void PlaybleRefrences::PausePlay() {
    if (CanPlay()) dir->Pause();
}

float PlaybleRefrences::GetSpeed() const {
    // The first match counts; an index without an entry plays at 1.
    const auto found = std::ranges::find(speedList, PlayIndex, &SpeedInfo::index);
    return found == speedList.end() ? 1 : found->speed;
}

void PlaybleRefrences::SetTimeLineSpeed(TimelineDirector& director, float speed) {
    if (speed < 0) {
        director.wrap = TimelineWrap::None;
        // Just short of the end: a 10 second timeline starts at 9.999.
        director.initialTime = director.time =
            Required(director.GetTimeline(), "timeline").Duration() - 0.001f;
    } else if (director.speed < 0) {
        director.initialTime = 0;  // or the next entry would start where the reversed one did
    }
    director.speed = speed;
}

bool PlaybleRefrences::CanPlay() const {
    if (!App().isPlaying) {
        Log::Error("请在游戏运行时使用");
    } else if (!dir) {
        Log::Error("请确认当前对象是否存在SceneSequencer组件");
    }
    return App().isPlaying && dir;
}

}  // namespace tarn
