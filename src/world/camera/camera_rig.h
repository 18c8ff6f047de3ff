#pragma once

#include "engine/input/gestures.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"

// The world map's camera hangs below one object that carries these three.
namespace tarn {

// The rig's anchor: it keeps itself on the sea and inside the map.
class GameTouchComponent final : public Component {
public:
    // Empty until the rig has started.
    static Ref<GameTouchComponent> Instance() { return _instance; }
    // The next frame clamps it.
    void ToPosition(Vector3 position) { GetTransform().SetPosition(position); }

    Vector3 MoveRange{0};  // the largest x and z

private:
    void OnStart() override { _instance = this; }
    void OnFrame() override;

    static inline Ref<GameTouchComponent> _instance;
};

// Moves its object against the fingers, so that the world seems to follow them.
class MoveWorldDrag : public Component {
public:
    Ref<Pickable> RequiredSelectable;  // by default the one on this object, if any
    Ref<tarn::Camera> Camera;          // empty for the main camera

protected:
    virtual void Translate(Vector2 screenDelta);

private:
    void OnStart() override;
    void OnFrame() override;
};

// Scales its object by the pinch.
class ScaleWorldPinch : public Component {
public:
    Ref<Pickable> RequiredSelectable;
    bool ScaleClamp = true;
    Vector3 ScaleMin{0.5f}, ScaleMax{3};

protected:
    virtual void Scale(Vector3 scale);

private:
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace tarn
