#pragma once

#include "engine/input/InputScript.h"

#include <optional>
#include <string>

namespace app {

/// Plays a recorded run headless from a fresh load of its scene and confirms that it reaches
/// its goal in the frame it says, with the level time and the physics state hash it says. The
/// stored preferences are the caller's to sandbox (the goal stores progress as in the game).
class RunVerifier {
public:
    struct Verdict {
        bool verified = false;
        /// Why not, or what was confirmed, in one line.
        std::string reason;
        /// What the replay reached, when it reached the goal at all.
        std::optional<engine::InputScript::Goal> reached;
    };

    static Verdict Verify(const engine::InputScript& run);
    /// Verify() of the run in `path`, and, when `bestTime` is given, that the run's time is
    /// that best time (a record and its run must agree).
    static Verdict VerifyFile(const std::string& path, std::optional<float> bestTime = std::nullopt);
    /// Verifies every best run in the run folder `folder` that has no verdict yet and stores
    /// each verdict there (RunVerdicts) as soon as it is known.
    static void VerifyFolder(const std::string& folder);
};

}  // namespace app
