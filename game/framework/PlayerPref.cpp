/*
 * Passes typed preference access on to GamePrefs and gives string, int and float reads a default
 * that is written back when the key is absent. The record templates in the class go through the
 * same string calls, so records and plain values share one store and are kept apart by key alone.
 */
#include "game/framework/PlayerPref.h"

#include "game/framework/GamePrefs.h"

namespace game {

// The plain forwarding and the boolean encoding live in GamePrefs; this class adds the
// write-back defaults and the records.

bool PlayerPref::HasKey(const std::string& key) { return GamePrefs::HasKey(key); }
// Removes just the key it is given: a record saved with SetClass under "car" has the key
// "carclass", so "car" does not name it.
void PlayerPref::DeleteKey(const std::string& key) { GamePrefs::DeleteKey(key); }
void PlayerPref::DeleteAll() { GamePrefs::DeleteAll(); }

void PlayerPref::SetString(const std::string& key, const std::string& value) { GamePrefs::SetString(key, value); }
void PlayerPref::SetInt(const std::string& key, int value) { GamePrefs::SetInt(key, value); }
void PlayerPref::SetFloat(const std::string& key, float value) { GamePrefs::SetFloat(key, value); }
void PlayerPref::SetBool(const std::string& key, bool value) { GamePrefs::SetBool(key, value); }

std::string PlayerPref::GetString(const std::string& key) { return GamePrefs::GetString(key); }
int PlayerPref::GetInt(const std::string& key) { return GamePrefs::GetInt(key); }
float PlayerPref::GetFloat(const std::string& key) { return GamePrefs::GetFloat(key); }
bool PlayerPref::GetBool(const std::string& key) { return GamePrefs::GetBool(key); }

// HasKey separates an absent key from one of another type: the first gets the default stored, the
// second returns it and leaves the store alone.
std::string PlayerPref::GetString(const std::string& key, const std::string& defaultValue) {
    if (HasKey(key)) return GamePrefs::GetString(key, defaultValue);
    SetString(key, defaultValue);
    return defaultValue;
}
int PlayerPref::GetInt(const std::string& key, int defaultValue) {
    if (HasKey(key)) return GamePrefs::GetInt(key, defaultValue);
    SetInt(key, defaultValue);
    return defaultValue;
}
float PlayerPref::GetFloat(const std::string& key, float defaultValue) {
    if (HasKey(key)) return GamePrefs::GetFloat(key, defaultValue);
    SetFloat(key, defaultValue);
    return defaultValue;
}
bool PlayerPref::GetBool(const std::string& key, bool defaultValue) { return GamePrefs::GetBool(key, defaultValue); }

}  // namespace game
