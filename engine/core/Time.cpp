#include "engine/core/Time.h"

#include "engine/core/Engine.h"

#include <cmath>

namespace engine {

namespace {
// A long stall (a debugger, a slow first frame) must not trigger hundreds of catch-up steps.
constexpr int kMaxStepsPerFrame = 10;
}  // namespace

void Time::SetTimeScale(float scale) {
    if (!std::isfinite(scale) || scale < 0.0f) return;
    timeScale_ = scale;
}

int Time::BeginFrame(float unscaledDt) {
    if (!std::isfinite(unscaledDt) || unscaledDt < 0.0f) unscaledDt = 0.0f;
    ++frameCount_;
    unscaledDeltaTime_ = unscaledDt;
    unscaledTime_ += unscaledDt;
    deltaTime_ = unscaledDt * timeScale_;
    time_ += deltaTime_;
    accumulator_ += deltaTime_;
    int steps = 0;
    // The small tolerance keeps a frame of exactly 0.02 s from missing its step to rounding.
    while (accumulator_ + 1e-9 >= kFixedDeltaTime && steps < kMaxStepsPerFrame) {
        accumulator_ -= kFixedDeltaTime;
        ++steps;
    }
    if (steps == kMaxStepsPerFrame && accumulator_ > kFixedDeltaTime) accumulator_ = 0.0;
    return steps;
}

Time::State Time::Snapshot() const { return {time_, fixedTime_, accumulator_, frameCount_, timeScale_}; }

void Time::Restore(const State& state) {
    time_ = state.time;
    fixedTime_ = state.fixedTime;
    accumulator_ = state.accumulator;
    frameCount_ = state.frameCount;
    SetTimeScale(state.timeScale);
}

void Time::BeginFixedStep() {
    fixedTime_ += kFixedDeltaTime;
    inFixedStep_ = true;
}

void Time::EndFixedStep() { inFixedStep_ = false; }

float Time::deltaTime() { return Engine::Current().GetTime().DeltaTime(); }
float Time::timeScale() { return Engine::Current().GetTime().TimeScale(); }
void Time::setTimeScale(float scale) { Engine::Current().GetTime().SetTimeScale(scale); }
double Time::time() { return Engine::Current().GetTime().Now(); }
int64_t Time::frameCount() { return Engine::Current().GetTime().FrameCount(); }

}  // namespace engine
