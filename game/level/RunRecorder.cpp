/*
 * Records a level attempt from scene load to goal or unload. The input's frame tap numbers each
 * frame and adds its events to memory and, when runs are stored, to the journal; the end of the
 * frame then updates the journal's frame count. A resume passes through three stages: Resume asks
 * for the scene, the unloading of the old scene restores screen and clock, and the loaded scene
 * turns the request into a catch-up. CatchUp feeds the old frames through the normal input path,
 * so the new recording takes them in again.
 */
#include "game/level/RunRecorder.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/level/InterruptedAttempt.h"
#include "game/level/RunFiles.h"

namespace game {

const std::vector<std::string>& RunRecorder::LevelPrefs() {
    static const std::vector<std::string> keys = {"WorldNumber", "LevelNumber", "UILanguage"};
    return keys;
}

RunRecorder::RunRecorder(engine::Engine& engine, Options options) : engine_(engine), options_(options) {
    // The tap holds `this`, so the destructor has to clear it before the recorder is gone.
    engine_.GetInput().SetFrameTap([this](const auto& pointers, const auto& keys, engine::Vec2 screen) {
        TakeFrame(pointers, keys, screen);
    });
}

// The journal of an attempt still being played stays on disk: that is what a resume reads.
RunRecorder::~RunRecorder() { engine_.GetInput().SetFrameTap({}); }

RunRecorder* RunRecorder::Find() {
    return engine::Engine::HasCurrent() ? engine::Engine::Current().GetSystem<RunRecorder>() : nullptr;
}

engine::InputScript RunRecorder::Attempt() const {
    engine::InputScript script(events_);
    engine::InputScript::Setting setting = setting_;
    // Frames count from 0: with frame_ at 41 the script has 42 frames, and before the first frame,
    // at -1, it has 0.
    setting.frames = frame_ + 1;
    script.SetSetting(std::move(setting));
    return script;
}

void RunRecorder::SceneLoaded(engine::Scene& scene) {
    const bool resumed = resume_ && resume_->GetSetting().scene == scene.Name();
    if (resumed) catchUp_ = std::move(resume_);
    // Moving from an optional leaves it engaged, so it is emptied here. A request for a scene of
    // another name is dropped as well.
    resume_.reset();
    if (scene.Find("LapTimeManager", true)) Begin(scene);
}

void RunRecorder::SceneUnloading(engine::Scene&) {
    // Still recording here means the level was left without a goal; GoalReached has already ended
    // the other attempts.
    if (recording_) End(Attempt());
    // The next scene is the resumed level's: it is built under the attempt's clock.
    if (resume_) {
        // Both values are dereferenced unchecked, so an attempt passed to Resume must carry a
        // screen and a clock.
        engine_.GetInput().SetScreenSize(*resume_->GetSetting().screen);
        engine_.GetTime().Restore(*resume_->GetSetting().clock);
    }
}

void RunRecorder::SceneLoadFailed(const std::string&) { resume_.reset(); }

std::optional<engine::InputScript> RunRecorder::TakeInterruptedAttempt() {
    if (interruptedTaken_ || !options_.storeRuns) return std::nullopt;
    // Set before the search, so a search that finds nothing is not repeated either.
    interruptedTaken_ = true;
    return InterruptedAttempt::Find(options_.frameTime);
}

void RunRecorder::Resume(engine::InputScript attempt) {
    for (const auto& [key, value] : attempt.GetSetting().prefs) engine::PlayerPrefs::SetInt(key, value);
    // The scene name has to be read before the attempt is moved into resume_.
    engine_.LoadScene(attempt.GetSetting().scene);
    resume_ = std::move(attempt);
}

void RunRecorder::CatchUp() {
    if (!catchUp_) return;
    // Taken out of the member first, so CatchUpDue() is already false while the replayed frames
    // run.
    const engine::InputScript attempt = std::move(*catchUp_);
    catchUp_.reset();
    const int64_t frames = attempt.GetSetting().frames;
    engine::Log::Write("Runs: continuing " + attempt.GetSetting().scene + " from frame " + std::to_string(frames));
    // With 120 frames this plays 0 to 119. It stops early when the attempt ends or the game is
    // asked to quit.
    for (int64_t frame = 0; frame < frames && recording_ && !engine_.QuitRequested(); ++frame) {
        attempt.Feed(frame, engine_.GetInput());
        engine_.Frame(options_.frameTime);
    }
}

void RunRecorder::Begin(engine::Scene& scene) {
    recording_ = true;
    replayable_ = true;
    // TakeFrame increments before use, so the first frame becomes 0.
    frame_ = -1;
    events_.clear();
    screen_ = engine_.GetInput().ScreenSize();
    setting_ = engine::InputScript::Setting{};
    setting_.scene = scene.Name();
    setting_.frameTime = options_.frameTime;
    setting_.screen = screen_;
    setting_.clock = engine_.GetTime().Snapshot();
    for (const std::string& key : LevelPrefs())
        if (engine::PlayerPrefs::HasKey(key)) setting_.prefs.emplace_back(key, engine::PlayerPrefs::GetInt(key));
    if (!options_.storeRuns) return;
    engine::InputScript header;
    engine::InputScript::Setting counted = setting_;
    // The offset below is the text's length less the field's: 200 bytes with a 20-byte field give
    // 180. Event lines follow the header, so the field must keep its length for every count, or
    // rewriting it would run into them.
    counted.frames = 0;
    header.SetSetting(counted);
    const std::string text = header.SettingText();
    // "frames" is the last statement of the setting: its digits are rewritten every frame.
    framesOffset_ = static_cast<int64_t>(text.size() - engine::InputScript::FramesField(0).size());
    std::string error;
    // Without a journal the attempt is still recorded in memory.
    if (!journal_.Open(RunFiles::AttemptPath(), text, error)) StopJournal(error);
}

void RunRecorder::End(const engine::InputScript& finished) {
    recording_ = false;
    // No open journal means that runs are not stored or journaling stopped, and then no last
    // attempt is written.
    if (!journal_.IsOpen()) return;
    journal_.Close();
    std::string error;
    if (!engine::AtomicFile::Write(RunFiles::LastAttemptPath(setting_.scene), finished.ToText(), error))
        engine::Log::Write("Runs: the last attempt at " + setting_.scene + " was not kept: " + error);
    // Removed only after the write above, so a game killed between the two still leaves the
    // journal.
    if (!engine::AtomicFile::Remove(RunFiles::AttemptPath(), error)) engine::Log::Write("Runs: " + error);
}

std::optional<engine::InputScript> RunRecorder::GoalReached(float levelSeconds) {
    if (!recording_) return std::nullopt;
    const engine::PhysicsWorld* world = engine_.GetSystem<engine::PhysicsWorld>();
    // Noted even for an attempt that cannot be replayed; without a physics world the hash is 0.
    lastGoal_ = engine::InputScript::Goal{frame_, levelSeconds, world ? world->StateHash() : 0};
    engine::InputScript finished = Attempt();
    engine::InputScript::Setting setting = finished.GetSetting();
    setting.goal = lastGoal_;
    finished.SetSetting(std::move(setting));
    // Ends the attempt before the check below, so it is closed whatever is returned.
    End(finished);
    if (!replayable_ || !options_.storeRuns) return std::nullopt;
    return finished;
}

void RunRecorder::Abandon(const std::string& why) {
    if (!recording_ || !replayable_) return;
    // recording_ stays true: frames are still counted and a goal can still be noted, but events
    // are no longer taken.
    replayable_ = false;
    // Only a stored run is lost; a tool or test stepping at its own pace is no news.
    if (options_.storeRuns) engine::Log::Write("Runs: this attempt at " + setting_.scene + " is not kept as a run: " + why);
    // The empty reason keeps StopJournal from logging a second message.
    StopJournal("");
}

void RunRecorder::TakeFrame(const std::vector<engine::PointerEvent>& pointers,
                            const std::vector<engine::Input::KeyChange>& keys, engine::Vec2 screen) {
    if (!recording_) return;
    ++frame_;
    if (!replayable_) return;
    const float dt = engine_.GetTime().UnscaledDeltaTime();
    // Compared exactly, because a replay steps each frame by frameTime and any other length would
    // move the simulation differently.
    if (dt != options_.frameTime) {
        Abandon("frame " + std::to_string(frame_) + " lasted " + std::to_string(dt) + " s, not the run's " +
                std::to_string(options_.frameTime) + " s");
        return;
    }
    const size_t first = events_.size();
    if (!(screen == screen_)) {
        engine::InputScript::Event e;
        e.frame = frame_;
        e.isScreen = true;
        e.screenSize = screen;
        events_.push_back(e);
        screen_ = screen;
    }
    for (const engine::PointerEvent& p : pointers) {
        engine::InputScript::Event e;
        e.frame = frame_;
        e.pointer = p;
        events_.push_back(std::move(e));
    }
    for (const auto& [key, down] : keys) {
        engine::InputScript::Event e;
        e.frame = frame_;
        e.isKey = true;
        e.key = key;
        e.keyDown = down;
        events_.push_back(std::move(e));
    }
    // A frame without events writes nothing here; the count in EndFrame covers it.
    if (!journal_.IsOpen() || first == events_.size()) return;
    std::string lines;
    for (size_t i = first; i < events_.size(); ++i) lines += engine::InputScript::EventLine(events_[i]);
    std::string error;
    if (!journal_.Append(lines, error)) StopJournal(error);
}

// Runs after the frame's events are appended. With frame_ at 9 it writes 10; a game killed before
// that leaves frame 9's events in the file but not counted.
void RunRecorder::EndFrame() {
    // A resume replays exactly the frames the journal counts as complete.
    std::string error;
    if (journal_.IsOpen() && !journal_.Overwrite(framesOffset_, engine::InputScript::FramesField(frame_ + 1), error))
        StopJournal(error);
}

void RunRecorder::StopJournal(const std::string& why) {
    if (!why.empty()) engine::Log::Write("Runs: the attempt is no longer journaled: " + why);
    // The reason is logged before this check, because a journal that failed to open has one too.
    if (!journal_.IsOpen()) return;
    journal_.Close();
    std::string error;
    if (!engine::AtomicFile::Remove(RunFiles::AttemptPath(), error)) engine::Log::Write("Runs: " + error);
}

}  // namespace game
