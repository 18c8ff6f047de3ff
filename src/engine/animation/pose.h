#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/scene/scene_object.h"

namespace tarn {

struct FieldInfo;

// The properties below one object that clips animate, with a value for each. Sample clips into it, then
// apply it. A property that the sampled clips leave alone goes back to the value it had when first bound.
class Pose {
public:
    explicit Pose(SceneObject& root) : root_(root) {}

    // Starts again from the resting values.
    void Rest();
    // Takes the values of the clip's tracks at that time.
    void Sample(const std::shared_ptr<Clip>& clip, float time);
    // Moves the values towards ones kept earlier: all the way for a weight of 1.
    void Mix(const std::vector<Vector4>& earlier, float weight);
    const std::vector<Vector4>& Values() const { return values_; }

    void Apply() const;

private:
    // One property of one object. A track whose object or field is missing has none.
    struct Channel {
        enum class Kind { Position, Rotation, Scale, Active, Field };

        Ref<SceneEntity> target;
        Kind kind;
        const FieldInfo* field = nullptr;
        Vector4 rest{0};

        static std::optional<Channel> Find(SceneObject& object, const std::string& property);
        Vector4 Read() const;
        void Write(Vector4 value) const;
        Vector4 Blend(Vector4 from, Vector4 to, float weight) const;
    };

    int Bind(const ClipTrack& track, const Clip& clip);

    Ref<SceneObject> root_;
    std::vector<Channel> channels_;
    std::vector<Vector4> values_;
    std::map<std::shared_ptr<Clip>, std::vector<int>> bound_;  // per track: its channel, or -1
};

}  // namespace tarn
