#pragma once

#include "engine/render/Renderer.h"

#include "engine/core/Color.h"
#include "engine/core/Vec2.h"

#include <cstdint>
#include <vector>

namespace engine {

/// A one-shot burst of round particles (an explosion) flung from the object's world position
/// in every direction, falling under their own gravity and fading from startColor to endColor.
/// The directions and speeds come from a generator seeded with `seed`, so a burst is the
/// same on every run. Particles are pictures only: they never touch the physics.
class ParticleBurst : public Renderer {
public:
    int count = 30;
    /// Initial speeds, world units per second, drawn evenly between the two.
    float minSpeed = 1.0f;
    float maxSpeed = 6.0f;
    /// Seconds of scaled time a particle lives.
    float lifetime = 1.0f;
    /// Diameters in world units at birth and at death.
    float startSize = 0.35f;
    float endSize = 0.05f;
    Color startColor{1.0f, 0.85f, 0.25f, 1.0f};
    Color endColor{0.75f, 0.15f, 0.05f, 0.0f};
    /// World units per second squared.
    Vec2 gravity{0.0f, -9.81f};
    int seed = 1;
    /// Play once when the object first comes alive.
    bool playOnAwake = false;

    /// Emits a fresh burst (joining any still flying).
    void Play();
    /// Removes every particle.
    void Stop();
    bool IsPlaying() const { return !particles_.empty(); }

    void Awake() override;
    void Update() override;
    void Draw(Painter& painter, const Affine2& screenFromWorld) override;

    static void Declare(TypeBuilder<ParticleBurst>& t);

private:
    struct Particle {
        Vec2 position, velocity;
        float age = 0;
    };
    float NextUnit();

    std::vector<Particle> particles_;
    uint64_t rngState_ = 0;
    bool seeded_ = false;
};

}  // namespace engine
