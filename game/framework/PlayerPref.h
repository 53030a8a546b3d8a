#pragma once

#include "game/framework/JsonRecord.h"

#include <optional>
#include <string>

namespace game {

/// Typed stored preferences whose reads with a default write that default back when the key
/// is absent, and whole records kept as JSON text under the key followed by "class"
/// (a record describes its fields as JsonRecord explains).
class PlayerPref {
public:
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    static void SetString(const std::string& key, const std::string& value);
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetBool(const std::string& key, bool value);

    /// The stored value, or "", 0, 0.0, false when absent or of another type.
    static std::string GetString(const std::string& key);
    static int GetInt(const std::string& key);
    static float GetFloat(const std::string& key);
    static bool GetBool(const std::string& key);
    /// The stored value when the key exists (the default if it holds another type);
    /// otherwise stores `defaultValue` under the key and returns it.
    static std::string GetString(const std::string& key, const std::string& defaultValue);
    static int GetInt(const std::string& key, int defaultValue);
    static float GetFloat(const std::string& key, float defaultValue);
    static bool GetBool(const std::string& key, bool defaultValue);

    template <class R>
    static void SetClass(const std::string& key, const R& value) {
        SetString(RecordKey(key), JsonRecord::ToText(value));
    }
    /// The stored record (its text is logged first), or nothing when none is stored.
    template <class R>
    static std::optional<R> GetClass(const std::string& key) {
        if (!HasKey(RecordKey(key))) return std::nullopt;
        const std::string text = GetString(RecordKey(key));
        engine::Log::Write(text);
        return JsonRecord::FromText<R>(text);
    }
    /// The stored record; when none is stored, stores `defaultValue` and returns it.
    template <class R>
    static R GetClass(const std::string& key, const R& defaultValue) {
        if (!HasKey(RecordKey(key))) {
            SetClass(key, defaultValue);
            return defaultValue;
        }
        return JsonRecord::FromText<R>(GetString(RecordKey(key)));
    }
    /// Overwrites the fields of `target` that the stored record holds; no record, no change.
    template <class R>
    static void GetClassValues(const std::string& key, R& target) {
        if (HasKey(RecordKey(key))) JsonRecord::ApplyText(GetString(RecordKey(key)), target);
    }

private:
    static std::string RecordKey(const std::string& key) { return key + "class"; }
};

}  // namespace game
