// The stored preferences file: any file the store accepts keeps every value through a save
// and a reload; any other file is set aside, never half read.
#include "engine/core/Log.h"
#include "engine/io/JsonText.h"
#include "engine/storage/PreferenceStore.h"

#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Entry {
    std::string key;
    int32_t i;
    uint32_t floatBits;
    std::string s;
    bool operator==(const Entry&) const = default;
};

// Reads every key the file names through the store's typed getters; the defaults are
// unlikely values so that a lost key shows.
std::vector<Entry> ReadAll(engine::PreferenceStore& store, const std::vector<std::string>& keys) {
    std::vector<Entry> entries;
    for (const std::string& key : keys)
        entries.push_back({key, store.GetInt(key, -424242), std::bit_cast<uint32_t>(store.GetFloat(key, -4.25f)),
                           store.GetString(key, "\x01missing")});
    return entries;
}

[[noreturn]] void Fail(const char* why) {
    std::fprintf(stderr, "preferences: %s\n", why);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::Log::SetEcho(false), true);
    (void)quiet;
    // Every accepted input is saved, with an fsync: in memory where the system offers it.
    static const fs::path folder = (fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path()) /
                                   ("sitecrew-prefs-fuzz-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path path = folder / "prefs.json";
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::ofstream(path, std::ios::binary) << text;

    std::string error;
    const nlohmann::json doc = engine::JsonText::Parse(text, error);
    std::vector<std::string> keys;
    if (doc.is_object() && doc.contains("values") && doc["values"].is_object())
        for (const auto& [key, value] : doc["values"].items()) keys.push_back(key);

    const std::string saveKey = "\x01" "fuzz-save";
    if (std::find(keys.begin(), keys.end(), saveKey) != keys.end()) return 0;
    std::vector<Entry> before;
    {
        engine::PreferenceStore store(path.string());
        before = ReadAll(store, keys);
        if (!fs::exists(path)) return 0;  // refused and set aside
        store.SetString(saveKey, "forces a save");
        if (!store.Save()) Fail("an accepted file could not be saved");
    }
    engine::PreferenceStore reloaded(path.string());
    if (ReadAll(reloaded, keys) != before) Fail("a value changed through save and reload");
    if (!fs::exists(path)) Fail("the file the store wrote was refused on reload");
    return 0;
}
