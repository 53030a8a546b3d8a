/*
 * Simulates particles and draws each as a filled circle. Play appends them at the object's world
 * position, Update moves and ages them and drops the expired ones, and Draw works out colour and
 * size from age without changing any state. The random generator runs on from one burst to the
 * next, so a second Play differs from the first.
 */
#include "engine/render/ParticleBurst.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Affine2.h"
#include "engine/render/Painter.h"

#include <algorithm>
#include <cmath>

namespace engine {

float ParticleBurst::NextUnit() {
    // Seeding waits for the first number drawn, so a seed set before the first Play counts and a
    // later change has no effect. Stop does not rewind the generator.
    if (!seeded_) {
        rngState_ = static_cast<uint64_t>(static_cast<uint32_t>(seed)) * 0x9E3779B97F4A7C15ull + 1;
        seeded_ = true;
    }
    // splitmix64: tiny, fast and the same everywhere (std distributions differ by library).
    uint64_t z = (rngState_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The top 24 bits fit a float exactly, so the result runs from 0 to just below 1 and never
    // rounds up to 1.
    return static_cast<float>(z >> 40) / static_cast<float>(1ull << 24);
}

void ParticleBurst::Awake() {
    if (playOnAwake) Play();
}

void ParticleBurst::Play() {
    const Vec2 origin = transform().Position();
    const int n = std::clamp(count, 0, 2000);
    for (int i = 0; i < n; ++i) {
        // Two numbers per particle, angle first; changing the number or order of the draws changes
        // the burst a seed gives.
        const float angle = NextUnit() * 360.0f;
        const float speed = minSpeed + (maxSpeed - minSpeed) * NextUnit();
        particles_.push_back({origin, Vec2{1.0f, 0.0f}.Rotated(angle) * speed, 0.0f});
    }
}

void ParticleBurst::Stop() { particles_.clear(); }

void ParticleBurst::Update() {
    const float dt = Time::deltaTime();
    for (Particle& p : particles_) {
        // Velocity is updated before position: from rest, gravity -10 and dt 0.1 give velocity -1
        // and a move of -0.1 in the first step.
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        p.age += dt;
    }
    std::erase_if(particles_, [this](const Particle& p) { return p.age >= lifetime; });
}

void ParticleBurst::Draw(Painter& painter, const Affine2& screenFromWorld) {
    const float ppu = screenFromWorld.LengthScale();
    for (const Particle& p : particles_) {
        const float t = lifetime > 0 ? p.age / lifetime : 1.0f;
        const Color c{Lerp(startColor.r, endColor.r, t), Lerp(startColor.g, endColor.g, t),
                      Lerp(startColor.b, endColor.b, t), Lerp(startColor.a, endColor.a, t)};
        // The sizes are diameters, hence the half.
        painter.FillCircle(screenFromWorld.Apply(p.position), 0.5f * Lerp(startSize, endSize, t) * ppu, c);
    }
}

void ParticleBurst::Declare(TypeBuilder<ParticleBurst>& t) {
    DeclareRenderer(t);
    t.Field("count", &ParticleBurst::count, 0, 2000)
        .Field("minSpeed", &ParticleBurst::minSpeed, 0.0, 1.0e4)
        .Field("maxSpeed", &ParticleBurst::maxSpeed, 0.0, 1.0e4)
        .Field("lifetime", &ParticleBurst::lifetime, 0.01, 600.0)
        .Field("startSize", &ParticleBurst::startSize, 0.0, 1.0e3)
        .Field("endSize", &ParticleBurst::endSize, 0.0, 1.0e3)
        .Field("startColor", &ParticleBurst::startColor)
        .Field("endColor", &ParticleBurst::endColor)
        .Field("gravity", &ParticleBurst::gravity)
        .Field("seed", &ParticleBurst::seed)
        .Field("playOnAwake", &ParticleBurst::playOnAwake)
        .Method("Play", &ParticleBurst::Play)
        .Method("Stop", &ParticleBurst::Stop);
}

}  // namespace engine
