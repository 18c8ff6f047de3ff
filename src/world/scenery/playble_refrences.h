#pragma once

#include <memory>
#include <vector>

#include "engine/animation/timeline.h"

namespace tarn {

// A play list for the timeline director on its object. The script drives it through the fields.
class PlaybleRefrences final : public Component {
public:
    struct SpeedInfo {
        int index = 0;
        float speed = 1;
    };

    void StartPlay();
    void PausePlay();
    // That of the entry at PlayIndex.
    float GetSpeed() const;
    // A negative speed plays it once, backwards from its end.
    void SetTimeLineSpeed(TimelineDirector& director, float speed);

    std::vector<std::shared_ptr<Timeline>> playables;
    std::vector<SpeedInfo> speedList;
    int PlayIndex = 0;
    TimelineWrap PlayMode = TimelineWrap::None;
    bool ForceStart = false;  // start over even when the director has that timeline already
    // Requests. A frame serves one, play first.
    bool OnStartPlay = false, OnPausePlay = false;

private:
    void OnWake() override { dir = GetComponent<TimelineDirector>(); }
    void OnFrame() override;
    bool CanPlay() const;

    Ref<TimelineDirector> dir;
};

}  // namespace tarn
