#pragma once

#include <string>

namespace game {

/// The game's door to the stored preferences: plain forwarding plus booleans stored as 1 or 0.
/// A missing key reads as the given default and nothing is written, except by the
/// GetBool overload with a default, which stores it.
class GamePrefs {
public:
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    /// Writes the store to disk now; false when the write failed (the file on disk is then the
    /// one of the last good save).
    static bool Save();

    static void SetBool(const std::string& key, bool value);
    /// True only when the key holds the integer 1.
    static bool GetBool(const std::string& key);
    /// The stored boolean; when the key is absent, stores `defaultValue` and returns it.
    static bool GetBool(const std::string& key, bool defaultValue);
};

}  // namespace game
