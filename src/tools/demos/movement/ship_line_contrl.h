#pragma once

#include <unordered_map>
#include <vector>

#include "engine/base/time.h"
#include "engine/scene/scene_object.h"

namespace tarn {

// Sails an object ten units along z in real time, and times passes over large collections.
class ShipLineContrl final : public Component {
public:
    bool move = false;
    Ref<SceneObject> obj;
    float offsetTime = 10;            // the voyage's seconds
    double (*clock)() = &Time::Real;  // a test puts one here that it can step

private:
    void OnStart() override;
    void OnFrame() override;
    void SetSail();
    void Sail();
    void TimePasses();

    float time_start = 0, time_end = 0, time_begin = 0;
    Vector3 originalPos{0}, targetPos{0};
    bool startTimer = true;

    std::vector<int> test_list;
    std::unordered_map<int, int> test_dic;
    std::vector<Ref<SceneObject>> objList;
    std::vector<Ref<Transform>> transList;
    bool isShow = false;
};

}  // namespace tarn
