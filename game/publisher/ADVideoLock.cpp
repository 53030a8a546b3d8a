/*
 * Ties one world's lock overlay to a stored flag. A press leads through WatchAD to the host, whose
 * reward call ends in LockWorldReward; that writes the flag, and Awake reads it the next time the
 * overlay is created.
 */
#include "game/publisher/ADVideoLock.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/framework/GamePrefs.h"
#include "game/publisher/OpenAD.h"

namespace game {

void ADVideoLock::Declare(engine::TypeBuilder<ADVideoLock>& t) {
    t.Field("ADVedioLockBtn", &ADVideoLock::ADVedioLockBtn)
        .Field("WorldObj", &ADVideoLock::WorldObj)
        .Method("WatchAD", &ADVideoLock::WatchAD)
        .Method("LockWorldReward", &ADVideoLock::LockWorldReward)
        .Method("WatchADLockWorld", &ADVideoLock::WatchADLockWorld);
}

// A world object named "World2" gives "LockWorldWorld2". Renaming the object therefore changes the
// key, and an unlock stored under the old name is no longer found.
std::string ADVideoLock::StoredKey() const { return WorldObj ? "LockWorld" + WorldObj->Name() : std::string(); }

void ADVideoLock::Awake() {
    if (ADVedioLockBtn)
        ADVedioLockBtn->AddOnClick([this] { WatchAD(); });
    else
        engine::Log::Write("ADVideoLock: \"" + gameObject().Path() + "\" has no ADVedioLockBtn; it cannot be pressed");
    if (!WorldObj) {
        engine::Log::Write("ADVideoLock: \"" + gameObject().Path() + "\" has no WorldObj; its world stays locked");
        return;
    }
    // A key never stored reads as 0, so the overlay stays.
    if (GamePrefs::GetInt(StoredKey(), 0) == 1) gameObject().SetActive(false);
}

void ADVideoLock::WatchAD() {
    Singleton<OpenAD>::Instance().ADVideo("WatchADLockWorld", [this] { LockWorldReward(); }, gameObject().Name());
}

void ADVideoLock::LockWorldReward() {
    // Comes before the key test, so the player gets the reward now even when it can't be stored.
    gameObject().SetActive(false);
    if (!WorldObj) {
        // Without a key the unlock would be lost at the next menu build; say so.
        engine::Log::Write("ADVideoLock: \"" + gameObject().Path() + "\" has no WorldObj; the unlock is not stored");
        return;
    }
    GamePrefs::SetInt(StoredKey(), 1);
    GamePrefs::Save();
}

}  // namespace game
