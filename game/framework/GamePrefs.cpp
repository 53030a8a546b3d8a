/*
 * Forwards each call to engine::PlayerPrefs and keeps booleans as integers, so a flag and an
 * integer under one key are the same entry.
 */
#include "game/framework/GamePrefs.h"

#include "engine/storage/PlayerPrefs.h"

namespace game {

using engine::PlayerPrefs;

void GamePrefs::SetInt(const std::string& key, int value) { PlayerPrefs::SetInt(key, value); }
void GamePrefs::SetFloat(const std::string& key, float value) { PlayerPrefs::SetFloat(key, value); }
void GamePrefs::SetString(const std::string& key, const std::string& value) { PlayerPrefs::SetString(key, value); }
int GamePrefs::GetInt(const std::string& key, int defaultValue) { return PlayerPrefs::GetInt(key, defaultValue); }
float GamePrefs::GetFloat(const std::string& key, float defaultValue) {
    return PlayerPrefs::GetFloat(key, defaultValue);
}
std::string GamePrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return PlayerPrefs::GetString(key, defaultValue);
}

bool GamePrefs::HasKey(const std::string& key) { return PlayerPrefs::HasKey(key); }
void GamePrefs::DeleteKey(const std::string& key) { PlayerPrefs::DeleteKey(key); }
void GamePrefs::DeleteAll() { PlayerPrefs::DeleteAll(); }
bool GamePrefs::Save() { return PlayerPrefs::Save(); }

void GamePrefs::SetBool(const std::string& key, bool value) { SetInt(key, value ? 1 : 0); }
// Compares with 1 instead of testing for non-zero: a stored 2 reads as false, and an absent key
// does too, through the default 0.
bool GamePrefs::GetBool(const std::string& key) { return GetInt(key, 0) == 1; }
bool GamePrefs::GetBool(const std::string& key, bool defaultValue) {
    // Presence is tested first because a stored 0 must win over a defaultValue of true, which
    // GetInt alone could not tell from an absent key.
    if (HasKey(key)) return GetBool(key);
    SetBool(key, defaultValue);
    return defaultValue;
}

}  // namespace game
