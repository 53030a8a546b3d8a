#pragma once

#include "engine/core/ComponentType.h"

#include <string>

namespace engine {
class Button;
}

namespace game {

/// The lock overlay over one world's button in the world menu: pressing it asks the host for a
/// reward video, and the host's call of LockWorldReward unlocks the world for good. The unlock
/// lives in the stored key "LockWorld" + the world button's object name (1 = unlocked).
class ADVideoLock : public engine::Component {
public:
    /// The overlay's button; pressing it asks for the video.
    engine::Button* ADVedioLockBtn = nullptr;
    /// The world's button object; its name forms the stored key.
    engine::GameObject* WorldObj = nullptr;

    /// Binds the button and hides the overlay when the world was unlocked before.
    void Awake() override;
    /// Asks the host for the reward video "WatchADLockWorld", naming this overlay's object as
    /// the receiver of the reward.
    void WatchAD();
    /// The reward: hides the overlay and stores the unlock on disk at once.
    void LockWorldReward();
    /// The action's own name, addressable by the host; nothing to do.
    void WatchADLockWorld() {}

    /// "LockWorld" + the world object's name; empty without a world object.
    std::string StoredKey() const;

    static void Declare(engine::TypeBuilder<ADVideoLock>& t);
};

}  // namespace game
