#include "engine/storage/PreferenceStore.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

#include <SDL.h>
#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <cmath>
#include <limits>
#include <sstream>

namespace engine {

namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

constexpr int kFormat = 1;

bool IsValidUtf8(const std::string& text) {
    try {
        (void)json(text).dump();
        return true;
    } catch (const json::exception&) {
        return false;
    }
}

std::string BitsToHex(float value) {
    // memcpy rather than std::bit_cast: the web toolchain's standard library lacks it.
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    char buf[9];
    std::snprintf(buf, sizeof buf, "%08x", bits);
    return buf;
}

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

std::string ErrnoText() { return std::strerror(errno); }

// The rename itself is only durable once the folder's entry is on disk too.
void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

PreferenceStore::PreferenceStore(std::string path) : path_(std::move(path)) {}

PreferenceStore::~PreferenceStore() {
    if (dirty_) Save();
}

std::string PreferenceStore::DefaultPath() {
    if (const char* env = std::getenv("SITECREW_PREFS"); env && *env) return env;
    if (char* pref = SDL_GetPrefPath("SiteCrew", "SiteCrew")) {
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
    dirty_ = false;
    Platform::StoredFilesChanged();
    return true;
}

bool PreferenceStore::Write(const std::string& text) {
    const fs::path target(path_);
    std::error_code ec;
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    const std::string temporary = path_ + ".tmp";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file) {
        Log::Write("Preferences: cannot write " + temporary + ": " + ErrnoText());
        return false;
    }
    bool ok = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    ok = std::fflush(file) == 0 && ok;
    ok = ::fsync(::fileno(file)) == 0 && ok;
    const std::string writeError = ok ? "" : ErrnoText();
    ok = std::fclose(file) == 0 && ok;
    if (!ok) {
        Log::Write("Preferences: writing " + temporary + " failed (" + writeError + "); " + path_ +
                   " left as it was");
        std::remove(temporary.c_str());
        return false;
    }
    TemporaryFileWritten(temporary);
    if (std::rename(temporary.c_str(), path_.c_str()) != 0) {
        Log::Write("Preferences: cannot replace " + path_ + ": " + ErrnoText());
        std::remove(temporary.c_str());
        return false;
    }
    SyncFolder(target.parent_path());
    return true;
}

void PreferenceStore::EnsureLoaded() {
    if (loaded_) return;
    loaded_ = true;
    Load();
}

void PreferenceStore::Load() {
    std::error_code ec;
    if (!fs::exists(path_, ec)) return;  // first run
    std::ifstream in(path_, std::ios::binary);
    std::stringstream text;
    if (in) text << in.rdbuf();
    if (!in || in.bad()) {
        SetAside("it cannot be read");
        return;
    }
    std::string why;
    if (!Parse(text.str(), values_, why)) {
        values_.clear();
        SetAside(why);
    }
}

bool PreferenceStore::Parse(const std::string& text, std::map<std::string, Value>& out, std::string& why) {
    const json doc = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded()) {
        why = text.empty() ? "it is empty" : "it is not valid JSON";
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
    for (const auto& [key, entry] : doc["values"].items()) {
        why = "entry \"" + key + "\" is malformed";
        if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string() || !entry.contains("value"))
            return false;
        const std::string type = entry["type"].get<std::string>();
        const json& v = entry["value"];
        if (type == "int") {
            if (!v.is_number_integer()) return false;
            const int64_t i = v.get<int64_t>();
            if (v.is_number_unsigned() && v.get<uint64_t>() > uint64_t(std::numeric_limits<int32_t>::max()))
                return false;
            if (i < std::numeric_limits<int32_t>::min() || i > std::numeric_limits<int32_t>::max()) return false;
            out[key] = static_cast<int32_t>(i);
        } else if (type == "float") {
            float f = 0.0f;
            if (entry.contains("bits")) {
                if (!entry["bits"].is_string() || !HexToBits(entry["bits"].get<std::string>(), f)) return false;
            } else {
                if (!v.is_number()) return false;
                // A hand-edited value beyond a float's range cannot be converted.
                const double d = v.get<double>();
                if (std::isfinite(d) && std::fabs(d) > std::numeric_limits<float>::max()) return false;
                f = static_cast<float>(d);
            }
            out[key] = f;
        } else if (type == "string") {
            if (!v.is_string()) return false;
            out[key] = v.get<std::string>();
        } else {
            return false;
        }
    }
    why.clear();
    return true;
}

void PreferenceStore::SetAside(const std::string& why) {
    std::error_code ec;
    for (int n = 1; n < 1000; ++n) {
        const std::string aside = path_ + ".corrupt-" + std::to_string(n);
        if (fs::exists(aside, ec)) continue;
        if (std::rename(path_.c_str(), aside.c_str()) == 0) {
            Log::Write("Preferences: " + path_ + " is unusable (" + why + "); kept as " + aside +
                       ", starting with defaults");
            return;
        }
        break;
    }
    saveBlocked_ = true;
    Log::Write("Preferences: " + path_ + " is unusable (" + why + ") and could not be moved aside; " +
               "starting with defaults and not saving over it");
}

}  // namespace engine
