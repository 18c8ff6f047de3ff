/*
 * Simulates particles in world space and draws them as one mesh of quads that face the camera.
 * Advance runs in the animation phase and moves the living particles before it emits, so a new one
 * first moves in the next frame. When the duration runs out without looping, the living particles
 * last out their time; disabling clears them.
 */
#include "engine/animation/particle_emitter.h"

#include "engine/animation/animated.h"
#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/render/quad.h"

namespace tarn {
namespace {

// Spread evenly over the cone of that half angle round kForward.
Vector3 RandomDirection(float degrees) {
    // Equal steps in z cover equal areas of a sphere, so z is drawn rather than the angle, which
    // would crowd the axis. At 180 degrees it covers the whole sphere.
    const float z = Random::Range(std::cos(glm::radians(degrees)), 1.0f);
    const float turn = Random::Range(0.0f, 2 * kPi), across = std::sqrt(std::max(1 - z * z, 0.0f));
    return {across * std::cos(turn), across * std::sin(turn), z};
}

}  // namespace

void ParticleEmitter::Play() {
    if (emitting_) return;
    emitting_ = burstDue_ = true;
    time_ = owed_ = 0;
}

void ParticleEmitter::OnEnable() {
    Renderer::OnEnable();
    AnimationSteps().AddListener({this, &ParticleEmitter::Advance});
    if (autoPlay) Play();
}

void ParticleEmitter::OnDisable() {
    Renderer::OnDisable();
    AnimationSteps().RemoveListener({this, &ParticleEmitter::Advance});
    Stop();
    Clear();
}

void ParticleEmitter::Advance(float seconds) {
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity += acceleration * seconds;
        particle.position += particle.velocity * seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (!emitting_) return;

    if (std::exchange(burstDue_, false)) Emit(burst);
    // The fraction is carried over: at rate 10, a step of 0.25 makes 2.5 owed, emits two and keeps
    // 0.5. Without looping, time past the duration earns nothing.
    owed_ += rate * (loop ? seconds : std::min(seconds, duration - time_));
    Emit(FloorToInt(owed_));
    owed_ -= std::floor(owed_);
    time_ += seconds;
    if (time_ < duration) return;
    time_ = 0;
    // A looping emitter begins its next round with another burst.
    emitting_ = burstDue_ = loop;
}

void ParticleEmitter::Emit(int count) {
    const Transform& transform = GetTransform();
    // Particles beyond the limit are dropped, not owed.
    for (int i = 0; i < count && particles_.size() < kMaxParticles; ++i) {
        // The cube root fills the ball evenly, because volume grows with the cube of the distance:
        // half the particles start beyond about 0.79 of the radius.
        const Vector3 offset = RandomDirection(180) * radius * std::cbrt(Random::Value());
        const Vector3 direction = transform.Rotation() * RandomDirection(spread);
        particles_.push_back({transform.Position() + offset, direction * Random::Range(speed.x, speed.y), 0,
                              Random::Range(lifetime.x, lifetime.y)});
    }
}

Bounds ParticleEmitter::WorldBounds() {
    // A quad's corners lie about 0.71 of its size from its centre, so the larger size is margin
    // enough at any angle.
    const Vector3 origin = GetTransform().Position(), margin(std::max(startSize, endSize));
    Bounds bounds{origin, origin};
    for (const Particle& particle : particles_) bounds.Enclose(particle.position);
    return {bounds.min - margin, bounds.max + margin};
}

void ParticleEmitter::FillDraw(const Camera& camera, Draw& draw) {
    if (particles_.empty()) return;
    const Vector3 right = camera.GetTransform().Right(), up = camera.GetTransform().Up();
    MeshData& data = mesh_.Edit();
    data.Clear();
    for (const Particle& particle : particles_) {
        const float share = InverseLerp(0, particle.lifetime, particle.age);
        const float size = Lerp(startSize, endSize, share);
        AddQuad(data, particle.position - (right + up) * size / 2.0f, right * size, up * size);
        // Resizing fills only the vertices just added, so earlier quads keep their colours.
        data.colors.resize(data.vertices.size(), Lerp(startColor, endColor, share));
    }
    draw.mesh = &mesh_;
    // The vertices are in world space already.
    draw.matrix = Matrix4(1);
    draw.sortPosition = GetTransform().Position();
}

}  // namespace tarn
