#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class PreferenceStore;

/// The game's stored preferences: a process-wide PreferenceStore at PreferenceStore::
/// DefaultPath(), opened on first use. Changes reach the disk on Save() and at Shutdown()
/// (also run at process exit). Main thread only.
class PlayerPrefs {
public:
    /// The stored value, or `defaultValue` when the key is absent or holds another type.
    static int32_t GetInt(const std::string& key, int32_t defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetInt(const std::string& key, int32_t value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    /// Writes to disk now; false when the write failed (the old file then stays as it was).
    static bool Save();
    /// Saves and closes the store; the next call opens it again (at the path in force then).
    static void Shutdown();
    /// The open store (opening it if needed).
    static PreferenceStore& Store();
    /// Uses `store` from now on, in place of the one at the default path (tests that need a
    /// store of their own kind, e.g. one that dies inside a save).
    static void Open(std::unique_ptr<PreferenceStore> store);
};

}  // namespace engine
