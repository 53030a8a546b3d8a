#include "game/props/LineWave.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"

#include <cmath>
#include <numbers>

namespace game {

namespace {
constexpr double kPi = std::numbers::pi;
}  // namespace

void LineWave::Awake() {
    line_ = gameObject().GetComponent<engine::LineRenderer>();
    if (!line_) {
        engine::Log::Write("LineWave: " + gameObject().Path() + " has no LineRenderer; nothing is drawn");
        return;
    }
    line_->useWorldSpace = false;
    line_->color = traceMaterial;
}

void LineWave::Update() {
    if (line_) line_->width = traceWidth;
    if (targetOptional) FaceTarget();
    if (warpRandom <= 0.0f) warpRandom = 0.0f;
    if (size <= 2) size = 2;
    currentAmp_ = amp * (ampByFreq ? static_cast<float>(std::sin(freq * kPi)) : 1.0f);
    if (warp && warpInvert) currentAmp_ *= 0.5f;
    ComputePoints();
    // An inverted warp divides by sin(pi) at the first point: it would lie at an enormous
    // distance. The line starts at the second point instead, and so do the colliders.
    if (warpInvert) {
        points_.front() = secondPoint_;
        points_.back() = lastPoint_;
    }
    if (line_) {
        line_->SetPositionCount(size);
        for (int i = 0; i < size; ++i) line_->SetPosition(i, {points_[i].x, points_[i].y});
    }
    OnWave(points_);
}

void LineWave::FaceTarget() {
    origin = WaveOrigin::Start;
    const engine::Vec2 from = transform().Position();
    const engine::Vec2 to = targetOptional->transform.Position();
    const engine::Vec2 d = to - from;
    lengh = std::sqrt(d.x * d.x + d.y * d.y);
    transform().SetRotation(static_cast<float>(std::atan2(d.y, d.x) * 180.0 / kPi));
}

void LineWave::ComputePoints() {
    const int n = size;
    const float dt = engine::Time::deltaTime();
    const float offset = origin == WaveOrigin::Middle ? lengh * 0.5f : 0.0f;
    // The roll about the line (with a target) turns the wave's y-z plane; only y is drawn.
    const double roll = targetOptional ? altRotation * kPi / 180.0 : 0.0;
    const float rollCos = static_cast<float>(std::cos(roll));
    const float rollSin = static_cast<float>(std::sin(roll));
    points_.assign(n, {});
    for (int i = 0; i < n; ++i) {
        double theta = 2.0 * kPi / n * i * freq;
        if (centered) {
            theta -= kPi * freq;
            if (centCrest) theta -= kPi / 2.0;
        } else {
            centCrest = false;
        }
        // Advanced once per point: over a frame the phase moves by walkAuto * dt, and each
        // point sees the value after its own share.
        walkPhase_ -= static_cast<double>(walkAuto) / n * dt;
        theta += walkPhase_ - walkManual;
        const float s = static_cast<float>(std::sin(theta));
        const float c = spiral ? static_cast<float>(std::cos(theta)) : 0.0f;
        float w = 1.0f;
        if (warp) {
            w = static_cast<float>(std::sin((warpRandom + 1.0) * (static_cast<double>(n - i) / n) * kPi));
            if (warpInvert) w = 1.0f / w;
        } else {
            warpInvert = false;
        }
        const float y = s * currentAmp_ * w;
        const float z = c * currentAmp_ * w;
        const WavePoint point{lengh / n * i - offset, y * rollCos - z * rollSin, y * rollSin + z * rollCos};
        if (i == 1) secondPoint_ = point;
        if (i == n - 1) lastPoint_ = point;
        points_[i] = point;
    }
}

}  // namespace game
