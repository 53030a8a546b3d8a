/*
 * Names the files of the run folder and reads stored runs back. Names are built from a level and a
 * digest of the run's text, and the same pattern is checked strictly before a name counts as a
 * best run's. Reading goes in two steps, text and then script, and each reports failure as an
 * empty result with the reason in `why`.
 */
#include "game/level/RunFiles.h"

#include "engine/input/InputScript.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace game {

namespace {

std::string Prefix(int world, int level) { return "best-" + std::to_string(world) + "-" + std::to_string(level) + "-"; }

// FNV-1a: a name, not a seal; the verifier is what tells a run from a forgery.
std::string Digest(const std::string& text) {
    // Unsigned arithmetic wraps at 64 bits, so the digest is the same on each platform. Changing a
    // constant would give the same text another file name.
    uint64_t h = 1469598103934665603ull;
    for (const unsigned char c : text) h = (h ^ c) * 1099511628211ull;
    // Sixteen digits and the terminator; zero padding keeps the width that IsBestRunName demands.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
    return hex;
}

}  // namespace

std::string RunFiles::Folder() {
    // A preferences path without a folder part gives "runs" relative to the working directory.
    const std::filesystem::path prefs(engine::PlayerPrefs::Store().Path());
    return (prefs.has_parent_path() ? prefs.parent_path() / "runs" : std::filesystem::path("runs")).string();
}

std::string RunFiles::AttemptPath() { return Folder() + "/attempt.txt"; }

std::string RunFiles::LastAttemptPath(const std::string& scene) { return Folder() + "/last-" + scene + ".txt"; }

std::string RunFiles::BestRunName(int world, int level, const std::string& text) {
    return Prefix(world, level) + Digest(text) + ".txt";
}

bool RunFiles::IsBestRunName(int world, int level, const std::string& name) {
    // The prefix ends in a dash, so level 1 does not accept level 12: "best-3-1-" does not start
    // "best-3-12-".
    return name.rfind(Prefix(world, level), 0) == 0 && IsBestRunName(name);
}

// "best-W-L-" and 16 lower-case hex digits, ".txt"; W and L of one or two digits.
bool RunFiles::IsBestRunName(const std::string& name) {
    // `at` moves only past characters that matched, so it never passes the end of `name`.
    size_t at = 0;
    auto take = [&](const std::string& text) {
        if (name.compare(at, text.size(), text) != 0) return false;
        at += text.size();
        return true;
    };
    auto number = [&] {
        // Takes up to three digits so that "123" is seen to be too long.
        size_t digits = 0;
        while (at < name.size() && digits < 3 && name[at] >= '0' && name[at] <= '9') ++at, ++digits;
        return digits >= 1 && digits <= 2;
    };
    if (!take("best-") || !number() || !take("-") || !number() || !take("-")) return false;
    for (int i = 0; i < 16; ++i, ++at)
        if (at >= name.size() || !((name[at] >= '0' && name[at] <= '9') || (name[at] >= 'a' && name[at] <= 'f'))) return false;
    return take(".txt") && at == name.size();
}

std::optional<std::string> RunFiles::ReadText(const std::string& path, std::string& why) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        why = "cannot read " + path + ": " + (ec ? ec.message() : "not a file");
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        why = "cannot read " + path;
        return std::nullopt;
    }
    // Read no further than a run can be, whatever the file claims or grows to meanwhile.
    std::string text(kMaxRunBytes + 1, '\0');
    // A shorter file ends this read in a failed stream state, so the byte count is used and not
    // the state.
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<size_t>(in.gcount()));
    // The buffer has one byte more than the limit: a file of exactly kMaxRunBytes passes, a longer
    // one fills the extra byte and is refused.
    if (text.size() > kMaxRunBytes) {
        why = path + " is more than " + std::to_string(kMaxRunBytes) + " bytes, too big to be a run";
        return std::nullopt;
    }
    return text;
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
