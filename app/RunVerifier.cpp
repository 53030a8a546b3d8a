/*
 * Checks a recorded run by replaying it through LevelRunner and comparing the goal reached with
 * the goal claimed. VerifyFile adds reading the file and an optional time comparison before the
 * replay, and VerifyFolder applies it to the best runs of a folder and stores the verdicts.
 * Refusals that come before a goal is reached leave `reached` empty.
 */
#include "app/RunVerifier.h"

#include "app/LevelRunner.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/level/RunFiles.h"
#include "game/level/RunRecorder.h"
#include "game/level/RunVerdicts.h"

#include <filesystem>

#include <cstdio>

namespace app {

namespace {

std::string Describe(const engine::InputScript::Goal& goal) {
    char text[96];
    std::snprintf(text, sizeof text, "frame %lld, %.1f s, state %016llx", static_cast<long long>(goal.frame),
                  goal.seconds, static_cast<unsigned long long>(goal.stateHash));
    return text;
}

RunVerifier::Verdict Refused(const std::string& why) { return {false, why, std::nullopt}; }

}  // namespace

RunVerifier::Verdict RunVerifier::Verify(const engine::InputScript& run) {
    const engine::InputScript::Setting& setting = run.GetSetting();
    if (setting.scene.empty() || !setting.frameTime || !setting.goal)
        return Refused("not a recorded run: it names no scene, frame time or goal");
    const engine::InputScript::Goal& claimed = *setting.goal;
    LevelRunner::Options options;
    options.scene = setting.scene;
    options.frameTime = *setting.frameTime;
    options.script = &run;
    // Far enough to see the goal in its frame, not a frame further.
    options.frames = claimed.frame + 1;
    std::optional<engine::InputScript::Goal> reached;
    // Called while the engine still exists; the goal is copied out because the recorder goes away
    // with the engine. It is not called when the scene fails to load, so `loaded` is checked
    // before `reached`.
    options.atEnd = [&reached](engine::Engine& engine) {
        if (const game::RunRecorder* recorder = engine.GetSystem<game::RunRecorder>()) reached = recorder->LastGoal();
    };
    const LevelRunner::Result result = LevelRunner::Run(options);
    if (!result.loaded) return Refused("its scene \"" + setting.scene + "\" cannot be loaded");
    if (!reached) return Refused("the replay does not reach the goal by frame " + std::to_string(claimed.frame));
    // Filled in before the comparison, so a refused run still reports the goal its replay reached.
    Verdict verdict{false, "", reached};
    if (!(*reached == claimed)) {
        verdict.reason = "the replay reaches the goal at " + Describe(*reached) + ", the run says " + Describe(claimed);
        return verdict;
    }
    verdict.verified = true;
    verdict.reason = "verified: " + setting.scene + " reaches its goal at " + Describe(claimed);
    return verdict;
}

RunVerifier::Verdict RunVerifier::VerifyFile(const std::string& path, std::optional<float> bestTime) {
    std::string why;
    const std::optional<engine::InputScript> run = game::RunFiles::Read(path, why);
    if (!run) return Refused(why);
    const auto& goal = run->GetSetting().goal;
    // The comparison is exact, with no tolerance, and a mismatch refuses the run without replaying
    // it. A run without a goal passes this test and is refused by Verify.
    if (bestTime && goal && goal->seconds != *bestTime) {
        char text[128];
        std::snprintf(text, sizeof text, "the run took %.1f s, the record says %.1f s", goal->seconds, *bestTime);
        return Refused(text);
    }
    return Verify(*run);
}

void RunVerifier::VerifyFolder(const std::string& folder) {
    const game::RunVerdicts::Verdicts known = game::RunVerdicts::Read(folder);
    std::error_code ec;
    // With an error code passed in, a folder that cannot be opened gives an empty loop instead of
    // an exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (!game::RunFiles::IsBestRunName(name) || known.count(name)) continue;
        const Verdict verdict = VerifyFile(entry.path().string());
        engine::Log::Write("Runs: " + name + ": " + verdict.reason);
        // The stored time is the one the replay reached, or 0 when it reached no goal.
        game::RunVerdicts::Store(folder, name, {verdict.verified, verdict.reached ? verdict.reached->seconds : 0.0f});
    }
}

}  // namespace app
