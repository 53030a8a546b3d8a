#pragma once

#include <string>

namespace game {

/// What the game offers its host to call back: the panels' answer receivers, the do-nothing
/// methods named after the action names, and the reward method due for a reward video.
class PublisherReceivers {
public:
    /// Declares the receivers any host message may reach (once per process).
    static void Declare();
    /// Before the reward video `actionName` is requested: lets the host's one answer reach its
    /// reward method. `objectName` is the object named in the request (may be empty).
    static void ExpectReward(const std::string& actionName, const std::string& objectName);
};

}  // namespace game
