#pragma once

#include <cstdint>

namespace engine {

/// The game clock. Scaled values follow the time scale; time scale 0 stops the clock, the
/// fixed steps and timed waits. Read through Time::Get() or the static shortcuts.
class Time {
public:
    static constexpr float kFixedDeltaTime = 0.02f;

    /// Everything a frame's outcome depends on: a run restored to the clock it started with
    /// repeats bit for bit, however long the game had been running before it.
    struct State {
        double time = 0.0;
        double fixedTime = 0.0;
        /// Game seconds not yet taken by a fixed step.
        double accumulator = 0.0;
        int64_t frameCount = 0;
        float timeScale = 1.0f;
    };

    /// Scaled seconds since the engine started (at a fixed step: the time of that step).
    double Now() const { return inFixedStep_ ? fixedTime_ : time_; }
    /// Scaled frame time; inside FixedUpdate, the fixed step.
    float DeltaTime() const { return inFixedStep_ ? kFixedDeltaTime : deltaTime_; }
    float UnscaledDeltaTime() const { return unscaledDeltaTime_; }
    double UnscaledTime() const { return unscaledTime_; }
    float TimeScale() const { return timeScale_; }
    /// Negative and non-finite values are refused (kept as they were).
    void SetTimeScale(float scale);
    int64_t FrameCount() const { return frameCount_; }
    bool InFixedStep() const { return inFixedStep_; }
    State Snapshot() const;
    /// Between frames only (the unscaled clock keeps running as it was).
    void Restore(const State& state);

    // Static shortcuts to the current engine's clock.
    static float deltaTime();
    static float timeScale();
    static void setTimeScale(float scale);
    static double time();
    static int64_t frameCount();

private:
    friend class Engine;
    /// Starts a frame of `unscaledDt` wall seconds; returns the number of fixed steps due.
    int BeginFrame(float unscaledDt);
    void BeginFixedStep();
    void EndFixedStep();

    float timeScale_ = 1.0f;
    double time_ = 0.0;
    double fixedTime_ = 0.0;
    double accumulator_ = 0.0;
    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    double unscaledTime_ = 0.0;
    int64_t frameCount_ = 0;
    bool inFixedStep_ = false;
};

}  // namespace engine
