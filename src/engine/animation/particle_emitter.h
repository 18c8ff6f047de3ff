#pragma once

#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace tarn {

// A particle system: small pictures that face the camera, thrown out along its object's forward direction.
// They live in the world's space, so a moving emitter leaves a trail. Its material gives the picture.
class ParticleEmitter final : public Renderer {
public:
    static constexpr size_t kMaxParticles = 2000;

    // A round begins with `burst` particles and then gives `rate` per second.
    float duration = 1;
    int burst = 0;
    float rate = 0;
    bool loop = false;
    bool autoPlay = true;  // plays whenever it is enabled

    // Each particle draws its own from these ranges (least, most).
    Vector2 lifetime{1}, speed{1};
    float spread = 180;  // degrees round the forward direction
    float radius = 0;    // of the ball in which they are born
    Vector3 acceleration{0};
    // At birth and at death.
    float startSize = 0.2f, endSize = 0.2f;
    Color startColor = Colors::kWhite, endColor = Colors::kWhite.WithAlpha(0);

    // Begins a round; a round under way goes on.
    void Play();
    // Living particles live on.
    void Stop() { emitting_ = false; }
    void Clear() { particles_.clear(); }
    bool IsPlaying() const { return emitting_ || !particles_.empty(); }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }

    Bounds WorldBounds() override;

private:
    struct Particle {
        Vector3 position, velocity;
        float age, lifetime;
    };

    void OnEnable() override;
    void OnDisable() override;
    void FillDraw(const Camera& camera, Draw& draw) override;
    void Advance(float seconds);
    void Emit(int count);

    std::vector<Particle> particles_;
    Mesh mesh_;
    bool emitting_ = false, burstDue_ = false;
    float time_ = 0, owed_ = 0;
};

}  // namespace tarn
