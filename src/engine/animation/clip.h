#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/base/math.h"

namespace tarn {

// The keyframes of one property of one object.
struct ClipTrack {
    // Below the animated object; empty for that object itself.
    std::string path;
    // "position", "rotation" (Euler degrees) and "scale" are the local ones, and "active" is on above 0.5.
    // "Type.field" is a number, flag, vector or colour of one of the object's components.
    std::string property;
    // In order of time, each the time and then one to four numbers. Outside them the nearest key holds.
    std::vector<std::vector<float>> keys;
    // Slows down into and out of each key.
    bool smooth = false;

    Vector4 Evaluate(float time) const;
};

// Calls the described method of that name on the components of the animated object: one that takes an
// integer is given `argument`.
struct ClipEvent {
    float time = 0;
    std::string method;
    int argument = 0;
};

// A keyframe animation. Whoever plays it shares it, so an event added at run time fires for them all.
class Clip final : public Asset {
public:
    float length = 1;
    bool loop = false;
    std::vector<ClipTrack> tracks;
    std::vector<ClipEvent> events;
};

}  // namespace tarn
