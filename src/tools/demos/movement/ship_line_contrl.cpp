/*
 * Two independent jobs share the component. Space starts a voyage that OnFrame advances until its
 * end time, interpolating between two stored positions. The other keys time passes over
 * collections that OnStart fills once, and log the milliseconds.
 */
#include "tools/demos/movement/ship_line_contrl.h"

#include "core/log/logger.h"
#include "engine/base/application.h"
#include "engine/base/stopwatch.h"
#include "engine/input/input.h"
#include "engine/scene/transform.h"

namespace tarn {

namespace {

constexpr int kNumbers = 10'000'000, kObjects = 10'000;

template <class Pass>
void TimeOnKey(Key key, std::string_view label, Pass pass) {
    if (!Input::WasPressed(key)) return;
    const Stopwatch watch;
    pass();
    Logger::LogError(fmt::format("{}{}", label, watch.Milliseconds()));
}

}  // namespace

void ShipLineContrl::OnStart() {
    App().targetFrameRate = 60;
    // Reserving first spares the vector its reallocations and the map its rehashes during ten
    // million insertions.
    test_list.reserve(kNumbers);
    test_dic.reserve(kNumbers);
    for (int i = 0; i < kNumbers; ++i) {
        test_list.push_back(i);
        test_dic.emplace(i, i);
    }
    // Both lists refer to the same objects in the same order, so the E and R passes do equal work
    // by different routes.
    for (int i = 0; i < kObjects; ++i) {
        SceneObject& object = SceneObject::Create(std::to_string(i));
        objList.emplace_back(object);
        transList.emplace_back(object.GetTransform());
    }
}

void ShipLineContrl::OnFrame() {
    if (Input::WasPressed(Key::Space)) SetSail();
    // The end is counted again from the old start, so a changed offsetTime applies to the voyage
    // under way.
    if (Input::WasPressed(Key::A)) time_end = time_start + offsetTime;
    if (move) Sail();
    TimePasses();
}

void ShipLineContrl::SetSail() {
    originalPos = obj->GetTransform().Position();
    targetPos = originalPos + Vector3(0, 0, 10);
    obj->GetTransform().LookAt(targetPos);
    move = true;
    time_start = static_cast<float>(clock());
    time_end = time_start + offsetTime;
}

void ShipLineContrl::Sail() {
    const auto now = static_cast<float>(clock());
    if (std::exchange(startTimer, false)) time_begin = now;

    if (now <= time_end) {
        // With start and begin at 100, end at 110 and now at 104, the share is 0.4: four of the
        // ten units. A length of zero gives 1 instead of a division by zero.
        const float length = time_end - time_start, share = length > 0 ? (now - time_begin) / length : 1;
        Logger::LogError(fmt::format("{}={}", now, share));
        obj->GetTransform().SetPosition(Lerp(originalPos, targetPos, share));
    } else {
        // A frame seldom falls exactly on the end time, so the last step sets the target itself.
        // Raising startTimer lets the next voyage take a new time_begin.
        obj->GetTransform().SetPosition(targetPos);
        move = false;
        startTimer = true;
        Logger::LogError(fmt::format("计时={}", now - time_begin));
    }
}

void ShipLineContrl::TimePasses() {
    [[maybe_unused]] volatile int element;  // keeps the compiler from dropping the reads
    TimeOnKey(Key::Q, "时间1：", [&] {
        for (size_t i = 0; i < test_list.size(); ++i) element = test_list[i];
    });
    TimeOnKey(Key::W, "时间2：", [&] {
        for (const auto& entry : test_dic) element = entry.second;
    });
    // T only flips the flag; E and R apply it. It is read first, so a T in the same frame already
    // counts.
    if (Input::WasPressed(Key::T)) isShow = !isShow;
    TimeOnKey(Key::E, "时间1：", [&] {
        for (const Ref<SceneObject>& object : objList) object->SetActive(isShow);
    });
    TimeOnKey(Key::R, "时间2：", [&] {
        for (const Ref<Transform>& transform : transList) transform->Owner().SetActive(isShow);
    });
}

}  // namespace tarn
