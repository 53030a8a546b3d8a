#include "game/level/RunFiles.h"

#include "engine/input/InputScript.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace game {

namespace {

std::string Prefix(int world, int level) { return "best-" + std::to_string(world) + "-" + std::to_string(level) + "-"; }

// FNV-1a: a name, not a seal; the verifier is what tells a run from a forgery.
std::string Digest(const std::string& text) {
    uint64_t h = 1469598103934665603ull;
    for (const unsigned char c : text) h = (h ^ c) * 1099511628211ull;
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
    return hex;
}

}  // namespace

std::string RunFiles::Folder() {
    const std::filesystem::path prefs(engine::PlayerPrefs::Store().Path());
    return (prefs.has_parent_path() ? prefs.parent_path() / "runs" : std::filesystem::path("runs")).string();
}

std::string RunFiles::AttemptPath() { return Folder() + "/attempt.txt"; }

std::string RunFiles::LastAttemptPath(const std::string& scene) { return Folder() + "/last-" + scene + ".txt"; }

std::string RunFiles::BestRunName(int world, int level, const std::string& text) {
    return Prefix(world, level) + Digest(text) + ".txt";
}

bool RunFiles::IsBestRunName(int world, int level, const std::string& name) {
    return name.rfind(Prefix(world, level), 0) == 0 && IsBestRunName(name);
}

bool RunFiles::IsBestRunName(const std::string& name) {
    static const std::regex pattern("best-[0-9]{1,2}-[0-9]{1,2}-[0-9a-f]{16}\\.txt");
    return std::regex_match(name, pattern);
}

std::optional<std::string> RunFiles::ReadText(const std::string& path, std::string& why) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        why = "cannot read " + path + ": " + ec.message();
        return std::nullopt;
    }
    if (size > kMaxRunBytes) {
        why = path + " is " + std::to_string(size) + " bytes, too big to be a run";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in) {
        why = "cannot read " + path;
        return std::nullopt;
    }
    return text.str();
}

std::optional<engine::InputScript> RunFiles::Parse(const std::string& path, const std::string& text, std::string& why) {
    engine::InputScript script;
    std::string error;
    if (script.Parse(text, error)) return script;
    why = path + " is not a run (" + error + ")";
    return std::nullopt;
}

std::optional<engine::InputScript> RunFiles::Read(const std::string& path, std::string& why) {
    const std::optional<std::string> text = ReadText(path, why);
    return text ? Parse(path, *text, why) : std::nullopt;
}

}  // namespace game
