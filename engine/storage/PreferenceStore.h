#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace engine {

/// A key-value store of 32-bit ints, 32-bit floats and UTF-8 strings, kept in one JSON file.
/// Loaded on first use; written on Save() and when the store is destroyed. A save never loses
/// the previous file: it writes a temporary file beside it, syncs it and renames it over the
/// old one. A file that cannot be read or parsed is renamed aside (never deleted), logged,
/// and the store starts empty. Main thread only.
class PreferenceStore {
public:
    /// `path` is the JSON file; its folder is created on the first save if missing.
    explicit PreferenceStore(std::string path);
    /// Saves unsaved changes.
    virtual ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    /// Where the game keeps its preferences: $SITECREW_PREFS if set (a full file path), else
    /// "prefs.json" in the user's preference folder for SiteCrew.
    static std::string DefaultPath();

    const std::string& Path() const { return path_; }

    /// The stored value, or `defaultValue` when the key is absent or holds another type.
    int32_t GetInt(const std::string& key, int32_t defaultValue = 0);
    float GetFloat(const std::string& key, float defaultValue = 0.0f);
    std::string GetString(const std::string& key, const std::string& defaultValue = "");

    /// Keys and string values must be valid UTF-8; anything else is refused with a log line
    /// (it could not be written to the file).
    void SetInt(const std::string& key, int32_t value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);

    bool HasKey(const std::string& key);
    void DeleteKey(const std::string& key);
    void DeleteAll();

    /// Writes the store to disk now if anything changed; false (and a log line) on failure,
    /// in which case the old file is untouched and the changes stay pending.
    bool Save();

protected:
    /// Called during a save after the temporary file is complete and synced, before it is
    /// renamed over the old file. Tests override it to simulate a crash at that moment.
    virtual void TemporaryFileWritten(const std::string& /*temporaryPath*/) {}

private:
    using Value = std::variant<int32_t, float, std::string>;

    void EnsureLoaded();
    void Load();
    /// Parses the file's text into `out`; false when it is not a valid preferences file. An
    /// entry that cannot be read is left out and its key added to `unreadable`.
    static bool Parse(const std::string& text, std::map<std::string, Value>& out, std::string& why,
                      std::vector<std::string>& unreadable);
    void SetAside(const std::string& why, const std::string& outcome = "starting with defaults");
    bool Write(const std::string& text);
    void Set(const std::string& key, Value value);

    std::string path_;
    std::map<std::string, Value> values_;
    bool loaded_ = false;
    bool dirty_ = false;
    /// Set when a broken file could not be moved aside: saving would overwrite it.
    bool saveBlocked_ = false;
};

}  // namespace engine
