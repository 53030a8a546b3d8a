#pragma once

#include "engine/input/InputScript.h"

#include <optional>

namespace game {

/// The attempt at a level that a killed game (or one closed mid-level) left in the run journal,
/// which the next start offers to continue.
class InterruptedAttempt {
public:
    /// An attempt longer than this is not continued: replaying it would hold the game up for
    /// too long (an hour of play replays in seconds).
    static constexpr double kLongestSeconds = 3600.0;

    /// The journal's attempt when it can be continued: it names a level scene of the content,
    /// was played at `frameTime`, says its screen, clock and length, and is not too long. A journal that cannot
    /// be continued is moved aside as attempt.txt.unusable, logged, and nothing is offered.
    static std::optional<engine::InputScript> Find(float frameTime);
    /// The player would rather not continue: the attempt becomes the level's last attempt.
    static void Discard(const engine::InputScript& attempt);
};

}  // namespace game
