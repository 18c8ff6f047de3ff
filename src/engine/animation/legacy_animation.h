#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animated.h"

namespace tarn {

// How one clip of a LegacyAnimation stands.
class ClipState final : public Object {
public:
    explicit ClipState(std::shared_ptr<Clip> played) : clip(std::move(played)) {}

    const std::shared_ptr<Clip> clip;
    bool enabled = false;  // it plays, and counts in a sample
    float time = 0;
    float speed = 1;
};

// Plays clips by name, without a graph. A clip that does not loop stops in its last pose.
class LegacyAnimation final : public Animated {
public:
    std::vector<std::shared_ptr<Clip>> clips;
    // Plays the first clip whenever it is enabled.
    bool autoPlay = true;

    // Null when no clip has that name. State throws instead.
    std::shared_ptr<ClipState> FindState(std::string_view name);
    ClipState& State(std::string_view name);

    // Stops the others. A clip that is playing already goes on. False when there is no such clip.
    bool Play(std::string_view name);
    void Stop();
    bool IsPlaying() const;
    // Puts every state's time back to 0.
    void Rewind();
    // Poses the object now, as the enabled states stand.
    void Sample();

protected:
    void OnEnable() override;

private:
    void Advance(float seconds) override;

    std::map<std::string, std::shared_ptr<ClipState>, std::less<>> states_;
};

}  // namespace tarn
