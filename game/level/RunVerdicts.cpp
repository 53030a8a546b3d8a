/*
 * Keeps the verdicts on best runs in a text file and starts the verifier when a run lacks one.
 * Store reads the whole file, changes one entry and writes it all back, while VerifyPending
 * compares the file with the run folder and calls the installed starter.
 */
#include "game/level/RunVerdicts.h"

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "game/level/RunFiles.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <locale>
#include <sstream>

namespace game {

namespace {

// A local static is built on first use, so SetStarter does not depend on the order in which
// globals are initialised.
RunVerdicts::Starter& TheStarter() {
    static RunVerdicts::Starter starter;
    return starter;
}

}  // namespace

std::string RunVerdicts::Path(const std::string& folder) { return folder + "/verdicts.txt"; }

RunVerdicts::Verdicts RunVerdicts::Read(const std::string& folder) {
    Verdicts verdicts;
    std::ifstream in(Path(folder));
    std::string line;
    for (int lineNo = 1; std::getline(in, line) && lineNo <= 10000; ++lineNo) {
        std::istringstream words(line);
        // The classic locale reads "83.4" with a point whatever the global locale is.
        words.imbue(std::locale::classic());
        std::string name, verdict, rest;
        words >> name >> verdict;
        Verdict read;
        read.verified = verdict == "verified";
        // Only a verified line needs a finite time; a refused one keeps 0 seconds.
        const bool timed = !read.verified || (words >> read.seconds && std::isfinite(read.seconds));
        if (RunFiles::IsBestRunName(name) && (read.verified || verdict == "refused") && timed && !(words >> rest)) {
            // When a name appears twice, the later line wins.
            verdicts[name] = read;
            continue;
        }
        engine::Log::Write("Runs: " + Path(folder) + " line " + std::to_string(lineNo) + " is no verdict; skipped");
    }
    return verdicts;
}

bool RunVerdicts::Store(const std::string& folder, const std::string& runName, Verdict verdict) {
    Verdicts verdicts = Read(folder);
    verdicts[runName] = verdict;
    std::string text;
    std::error_code ec;
    for (const auto& [name, v] : verdicts) {
        // This also drops `runName` itself when its file is gone, and the call still returns true.
        if (!std::filesystem::exists(folder + "/" + name, ec)) continue;  // a run replaced since
        char seconds[32];
        // Nine significant digits are enough to read the same float back.
        std::snprintf(seconds, sizeof seconds, "%.9g", v.seconds);
        text += name + (v.verified ? " verified " + std::string(seconds) + "\n" : " refused\n");
    }
    std::string error;
    if (engine::AtomicFile::Write(Path(folder), text, error)) return true;
    engine::Log::Write("Runs: verdict not kept: " + error);
    return false;
}

void RunVerdicts::SetStarter(Starter starter) { TheStarter() = std::move(starter); }

bool RunVerdicts::AnyPending(const std::string& folder, const Verdicts& verdicts) {
    std::error_code ec;
    // A folder that cannot be opened gives an empty loop through `ec`, so nothing is pending.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (RunFiles::IsBestRunName(name) && !verdicts.count(name)) return true;
    }
    return false;
}

bool RunVerdicts::VerifyPending(const std::string& folder) {
    // False also when nothing is pending; only a starter that refuses is logged.
    if (!TheStarter() || !AnyPending(folder, Read(folder))) return false;
    if (TheStarter()(folder)) return true;
    engine::Log::Write("Runs: the best runs cannot be verified on this platform");
    return false;
}

}  // namespace game
