#pragma once

#include <functional>
#include <map>
#include <string>

namespace game {

/// What replaying each best run showed, kept in the run folder ("verdicts.txt", one line per
/// run: "<file name> verified <level seconds>" or "<file name> refused"). Replaying a level
/// takes far longer than a frame, so a run is verified once, by a background verifier that the
/// game starts when a menu finds a run without a verdict; menus only read the verdicts, never
/// the runs.
class RunVerdicts {
public:
    struct Verdict {
        bool verified = false;
        /// The level time the replay confirmed.
        float seconds = 0.0f;
    };
    using Verdicts = std::map<std::string, Verdict>;

    static std::string Path(const std::string& folder);
    /// The verdicts in `folder`; lines that are not a verdict on a best run's file are skipped
    /// (logged), a missing file is no verdicts.
    static Verdicts Read(const std::string& folder);
    /// Adds or replaces the verdict on `runName` (the verifier's side).
    static bool Store(const std::string& folder, const std::string& runName, Verdict verdict);

    /// Starts verifying the runs of a folder in the background; false when it cannot (a
    /// platform without processes). The game installs it; without one nothing is started.
    using Starter = std::function<bool(const std::string& folder)>;
    static void SetStarter(Starter starter);
    /// Some best run in `folder` has no verdict in `verdicts` yet.
    static bool AnyPending(const std::string& folder, const Verdicts& verdicts);
    /// Starts the background verifier when AnyPending; true when it runs (verdicts will come).
    static bool VerifyPending(const std::string& folder);
};

}  // namespace game
