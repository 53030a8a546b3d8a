#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/input/InputScript.h"
#include "engine/storage/JournalFile.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace game {

/// Records every attempt at a level as an input script: the events the engine's input took in
/// each frame, exactly as queued, with the frame time, the screen, the game clock and the
/// preferences the level reads, so that playing the script from a fresh load repeats the
/// attempt bit for bit. A level is a scene with a "LapTimeManager". Storing runs, the
/// attempt is written as it is played (RunFiles::AttemptPath()), so a killed game can resume it;
/// a finished or left attempt is kept as the level's last attempt.
class RunRecorder : public engine::EngineSystem {
public:
    struct Options {
        /// The frame time every frame of a replayable run has; a frame of another length
        /// (a game loop that does not keep to it) makes the attempt unreplayable.
        float frameTime = 1.0f / 60.0f;
        /// Journal the attempt, keep the last attempts and hand finished runs to the records
        /// (the game); off, the recorder keeps the attempt in memory and only notes its goal
        /// (the verifier, the level runner).
        bool storeRuns = false;
    };
    /// The preferences a level reads as it plays (the contact timers' level choice, the
    /// language the texts are laid out in); a run carries their values.
    static const std::vector<std::string>& LevelPrefs();

    RunRecorder(engine::Engine& engine, Options options);
    ~RunRecorder() override;
    RunRecorder(const RunRecorder&) = delete;
    RunRecorder& operator=(const RunRecorder&) = delete;

    /// The current engine's recorder, or null.
    static RunRecorder* Find();

    bool Recording() const { return recording_; }
    /// The frame of the attempt being played (0 is the level's first frame).
    int64_t Frame() const { return frame_; }
    /// The attempt so far: its setting and the events of the frames played.
    engine::InputScript Attempt() const;

    /// The goal was reached in this frame with `levelSeconds` on the timer: the finished run,
    /// carrying its goal (frame, time, physics state hash), or nothing when the attempt
    /// cannot be replayed or runs are not stored. The attempt ends here; LastGoal() has it.
    std::optional<engine::InputScript> GoalReached(float levelSeconds);
    /// The goal of the last attempt that reached one.
    const std::optional<engine::InputScript::Goal>& LastGoal() const { return lastGoal_; }
    /// The attempt can no longer be replayed from its input (a host's reward completed it).
    void Abandon(const std::string& why);

    /// The attempt a killed game left (InterruptedAttempt::Find), the first time this is asked;
    /// nothing afterwards, so that a start offers it once.
    std::optional<engine::InputScript> TakeInterruptedAttempt();
    /// Continues `attempt` (TakeInterruptedAttempt): puts back the preferences it started
    /// with and asks for its scene, which is built under the clock and on the screen the
    /// attempt had; CatchUp() then replays its frames.
    void Resume(engine::InputScript attempt);
    /// A resumed attempt's scene is there and its frames wait to be replayed.
    bool CatchUpDue() const { return catchUp_.has_value(); }
    /// Plays the resumed attempt's frames at full speed to the frame where it stopped, as its
    /// input had them; the recording goes on from there. Call between frames (the driver of
    /// the engine does, with drawing off).
    void CatchUp();

    /// Journals how many frames of the attempt are complete.
    void EndFrame() override;
    void SceneLoaded(engine::Scene& scene) override;
    void SceneUnloading(engine::Scene& scene) override;
    void SceneLoadFailed(const std::string& name) override;

private:
    void Begin(engine::Scene& scene);
    /// Ends the attempt; journaling, keeps it as the level's last attempt.
    void End(const engine::InputScript& finished);
    void TakeFrame(const std::vector<engine::PointerEvent>& pointers, const std::vector<engine::Input::KeyChange>& keys,
                   engine::Vec2 screen);
    void StopJournal(const std::string& why);

    engine::Engine& engine_;
    Options options_;
    bool recording_ = false;
    bool replayable_ = false;
    int64_t frame_ = -1;
    engine::InputScript::Setting setting_;
    std::vector<engine::InputScript::Event> events_;
    engine::Vec2 screen_{};
    std::optional<engine::InputScript::Goal> lastGoal_;
    /// A resume asked for, until its scene arrives; then the attempt whose frames are due.
    std::optional<engine::InputScript> resume_, catchUp_;
    bool interruptedTaken_ = false;
    engine::JournalFile journal_;
    int64_t framesOffset_ = 0;
};

}  // namespace game
