/*
 * Holds the preferences in a map that is filled from the file on first access and written back
 * whole. Getters and setters go through EnsureLoaded first; a real change sets dirty_, and Save
 * clears it only once the write has succeeded. Load checks the document, then each entry, and
 * moves a file it cannot fully use aside. If that move fails, saveBlocked_ makes every later Save
 * with changes fail, so the original is not overwritten.
 */
#include "engine/storage/PreferenceStore.h"

#include "engine/core/Log.h"
#include "engine/io/JsonText.h"
#include "engine/platform/Platform.h"
#include "engine/storage/AtomicFile.h"

#include <SDL.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <cmath>
#include <limits>
#include <optional>
#include <sstream>

namespace engine {

namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

constexpr int kFormat = 1;

// Lets the JSON library judge: with its default error handler, dump() throws on a string that is
// not valid UTF-8. Setters ask this up front because one such string in the map would make the
// dump in Save throw, and nothing could be written.
bool IsValidUtf8(const std::string& text) {
    try {
        (void)json(text).dump();
        return true;
    } catch (const json::exception&) {
        return false;
    }
}

// Gives the float's bit pattern as eight lowercase hex digits, padded with zeros: 1.0f becomes
// "3f800000". The buffer holds those eight and the terminator.
std::string BitsToHex(float value) {
    // memcpy rather than std::bit_cast: the web toolchain's standard library lacks it.
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    char buf[9];
    std::snprintf(buf, sizeof buf, "%08x", bits);
    return buf;
}

// The inverse of BitsToHex, also taking uppercase digits. Exactly eight are required, which fill
// the 32 bits; `out` is written only on success.
bool HexToBits(const std::string& hex, float& out) {
    if (hex.size() != 8) return false;
    uint32_t bits = 0;
    for (char c : hex) {
        int digit = -1;
        if (c >= '0' && c <= '9') digit = c - '0';
        else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        if (digit < 0) return false;
        bits = bits << 4 | static_cast<uint32_t>(digit);
    }
    std::memcpy(&out, &bits, sizeof out);
    return true;
}

// One entry of the file; nothing when it is malformed.
std::optional<std::variant<int32_t, float, std::string>> ParseEntry(const json& entry) {
    // The contains checks must come before the lookups: operator[] on a const json object is
    // undefined for an absent key.
    if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string() || !entry.contains("value"))
        return std::nullopt;
    const std::string type = entry["type"].get<std::string>();
    const json& v = entry["value"];
    if (type == "int") {
        if (!v.is_number_integer()) return std::nullopt;
        const int64_t i = v.get<int64_t>();
        // An unsigned number above the int64 range would wrap in the conversion above:
        // 18446744073709551615 turns into -1 and would pass the range check below. It is therefore
        // compared in its unsigned form first.
        if (v.is_number_unsigned() && v.get<uint64_t>() > uint64_t(std::numeric_limits<int32_t>::max()))
            return std::nullopt;
        if (i < std::numeric_limits<int32_t>::min() || i > std::numeric_limits<int32_t>::max()) return std::nullopt;
        return static_cast<int32_t>(i);
    }
    if (type == "float") {
        float f = 0.0f;
        // When "bits" is present it alone decides the result, and malformed bits reject the entry
        // rather than falling back to "value". To change a float by hand, edit the bits or remove
        // them, since a new "value" beside old bits has no effect.
        if (entry.contains("bits")) {
            if (!entry["bits"].is_string() || !HexToBits(entry["bits"].get<std::string>(), f)) return std::nullopt;
        } else {
            if (!v.is_number()) return std::nullopt;
            // A hand-edited value beyond a float's range cannot be converted.
            const double d = v.get<double>();
            if (std::isfinite(d) && std::fabs(d) > std::numeric_limits<float>::max()) return std::nullopt;
            f = static_cast<float>(d);
        }
        return f;
    }
    if (type == "string" && v.is_string()) return v.get<std::string>();
    return std::nullopt;
}

}  // namespace

PreferenceStore::PreferenceStore(std::string path) : path_(std::move(path)) {}

// A failure here shows only in the log. By this time a derived class's part is already destroyed,
// so the save calls this class's own TemporaryFileWritten, not an override.
PreferenceStore::~PreferenceStore() {
    if (dirty_) Save();
}

std::string PreferenceStore::DefaultPath() {
    // An empty variable counts as unset, here and for XDG_DATA_HOME below.
    if (const char* env = std::getenv("SITECREW_PREFS"); env && *env) return env;
    if (char* pref = SDL_GetPrefPath("SiteCrew", "SiteCrew")) {
        // SDL allocates the returned string, so it is copied before being released with SDL_free.
        // SDL ends the folder with a separator, which is why the file name is appended directly.
        std::string folder = pref;
        SDL_free(pref);
        return folder + "prefs.json";
    }
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::string(xdg) + "/SiteCrew/SiteCrew/prefs.json";
    Log::Write("Preferences: no preference folder found; using prefs.json in the working folder");
    return "prefs.json";
}

int32_t PreferenceStore::GetInt(const std::string& key, int32_t defaultValue) {
    EnsureLoaded();
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    // get_if gives null when the variant holds another type, so a key stored as a float yields the
    // default here; numbers are not converted.
    const int32_t* v = std::get_if<int32_t>(&it->second);
    return v ? *v : defaultValue;
}

float PreferenceStore::GetFloat(const std::string& key, float defaultValue) {
    EnsureLoaded();
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const float* v = std::get_if<float>(&it->second);
    return v ? *v : defaultValue;
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& defaultValue) {
    EnsureLoaded();
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : defaultValue;
}

void PreferenceStore::SetInt(const std::string& key, int32_t value) { Set(key, value); }

void PreferenceStore::SetFloat(const std::string& key, float value) { Set(key, value); }

void PreferenceStore::SetString(const std::string& key, const std::string& value) {
    if (!IsValidUtf8(value)) {
        // The key has not been checked yet at this point, so a bad one is logged as "?".
        Log::Write("Preferences: value for key \"" + (IsValidUtf8(key) ? key : std::string("?")) +
                   "\" is not valid UTF-8; not stored");
        return;
    }
    Set(key, value);
}

void PreferenceStore::Set(const std::string& key, Value value) {
    if (!IsValidUtf8(key)) {
        Log::Write("Preferences: a key that is not valid UTF-8 was refused");
        return;
    }
    EnsureLoaded();
    auto it = values_.find(key);
    // Storing an equal value leaves the store clean, so a game may set the same preference
    // repeatedly without causing a write. Variants of different types are never equal: int 1 over
    // float 1.0 counts as a change and replaces the type too.
    if (it != values_.end() && it->second == value) return;
    values_[key] = std::move(value);
    dirty_ = true;
}

bool PreferenceStore::HasKey(const std::string& key) {
    EnsureLoaded();
    return values_.count(key) != 0;
}

void PreferenceStore::DeleteKey(const std::string& key) {
    EnsureLoaded();
    if (values_.erase(key) != 0) dirty_ = true;
}

void PreferenceStore::DeleteAll() {
    EnsureLoaded();
    if (!values_.empty()) dirty_ = true;
    values_.clear();
}

bool PreferenceStore::Save() {
    EnsureLoaded();
    // With nothing pending this succeeds without touching the disk, even when saving is blocked.
    if (!dirty_) return true;
    if (saveBlocked_) {
        Log::Write("Preferences: not saved; the unreadable file " + path_ + " could not be moved aside");
        return false;
    }
    json entries = json::object();
    for (const auto& [key, value] : values_) {
        if (const int32_t* i = std::get_if<int32_t>(&value)) {
            entries[key] = {{"type", "int"}, {"value", *i}};
        } else if (const float* f = std::get_if<float>(&value)) {
            // The number is for people reading the file; the bits make the round trip exact
            // (NaN and infinities included, which JSON numbers cannot hold).
            entries[key] = {{"type", "float"}, {"value", *f}, {"bits", BitsToHex(*f)}};
        } else {
            entries[key] = {{"type", "string"}, {"value", std::get<std::string>(value)}};
        }
    }
    const json doc = {{"format", kFormat}, {"values", std::move(entries)}};
    if (!Write(doc.dump(2) + "\n")) return false;
    // Reached only after the file is in place; on failure the flag stays set, so the next Save or
    // the destructor tries again.
    dirty_ = false;
    Platform::StoredFilesChanged();
    return true;
}

bool PreferenceStore::Write(const std::string& text) {
    std::string error;
    if (AtomicFile::Write(path_, text, error, [this](const std::string& temporary) { TemporaryFileWritten(temporary); }))
        return true;
    Log::Write("Preferences: " + error);
    return false;
}

void PreferenceStore::EnsureLoaded() {
    if (loaded_) return;
    // Set before loading and whatever its outcome, so each store reads its file at most once.
    loaded_ = true;
    Load();
}

void PreferenceStore::Load() {
    std::error_code ec;
    if (!fs::exists(path_, ec)) return;  // first run
    std::ifstream in(path_, std::ios::binary);
    std::stringstream text;
    if (in) text << in.rdbuf();
    // Inserting an empty file's buffer sets the fail bit on `text`, not on `in`, so an empty file
    // gets past this test and is reported by Parse as empty.
    if (!in || in.bad()) {
        SetAside("it cannot be read");
        return;
    }
    std::string why;
    std::vector<std::string> unreadable;
    if (!Parse(text.str(), values_, why, unreadable)) {
        values_.clear();
        SetAside(why);
        return;
    }
    if (unreadable.empty()) return;
    // One bad entry must not cost the player the rest: the readable entries stay and are
    // saved at the next save; the original file, with the unreadable ones, is kept aside.
    std::string keys;
    for (const std::string& key : unreadable) keys += (keys.empty() ? "\"" : ", \"") + key + "\"";
    // Moving the original aside leaves nothing at path_, so the surviving entries count as unsaved
    // even if the game changes nothing afterwards.
    dirty_ = true;
    SetAside("entries " + keys + " cannot be read", "keeping its " + std::to_string(values_.size()) + " readable entries");
}

bool PreferenceStore::Parse(const std::string& text, std::map<std::string, Value>& out, std::string& why,
                            std::vector<std::string>& unreadable) {
    std::string error;
    const json doc = JsonText::Parse(text, error);
    if (doc.is_discarded()) {
        why = text.empty() ? "it is empty" : "it is " + error;
        return false;
    }
    if (!doc.is_object() || !doc.contains("format") || !doc["format"].is_number_integer() ||
        doc["format"].get<int64_t>() != kFormat) {
        why = "it has no known \"format\"";
        return false;
    }
    if (!doc.contains("values") || !doc["values"].is_object()) {
        why = "it has no \"values\" object";
        return false;
    }
    // From here on the file counts as valid: a bad entry only adds its key to `unreadable`, and
    // the rest still load.
    for (const auto& [key, entry] : doc["values"].items()) {
        if (std::optional<Value> value = ParseEntry(entry))
            out[key] = std::move(*value);
        else
            unreadable.push_back(key);
    }
    return true;
}

void PreferenceStore::SetAside(const std::string& why, const std::string& outcome) {
    std::error_code ec;
    for (int n = 1; n < 1000; ++n) {
        const std::string aside = path_ + ".corrupt-" + std::to_string(n);
        // Earlier copies are kept by taking the first free number: with ".corrupt-1" present, the
        // file becomes ".corrupt-2". A failed rename ends the search, and so does running out at
        // 999; both block saving.
        if (fs::exists(aside, ec)) continue;
        if (std::rename(path_.c_str(), aside.c_str()) == 0) {
            Log::Write("Preferences: " + path_ + " is unusable (" + why + "); kept as " + aside + ", " + outcome);
            return;
        }
        break;
    }
    saveBlocked_ = true;
    Log::Write("Preferences: " + path_ + " is unusable (" + why + ") and could not be moved aside; " + outcome +
               " and not saving over it");
}

}  // namespace engine
