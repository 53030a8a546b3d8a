/*
 * Reads and writes the sound choice in the preference store, keeping no copy here.
 */
#include "game/audio/MusicSwitch.h"

#include "game/framework/GamePrefs.h"

namespace game {

namespace {
constexpr const char* kMusicOnKey = "MusicOn";
constexpr const char* kSfxKey = "SFX";
}  // namespace

int MusicSwitch::MusicOn() { return GamePrefs::GetInt(kMusicOnKey, 1); }

void MusicSwitch::SetMusicOn(bool on) {
    GamePrefs::SetInt(kMusicOnKey, on ? 1 : 0);
    GamePrefs::Save();
}

int MusicSwitch::Sfx() { return GamePrefs::GetInt(kSfxKey, 1); }

// A stored MusicOn of 0 with no SFX value still gives true.
bool MusicSwitch::PauseAffectsSound() { return MusicOn() != 0 || Sfx() != 0; }

}  // namespace game
