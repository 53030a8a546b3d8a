#include "game/level/RunVerdicts.h"

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "game/level/RunFiles.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace game {

namespace {

RunVerdicts::Starter& TheStarter() {
    static RunVerdicts::Starter starter;
    return starter;
}

}  // namespace

std::string RunVerdicts::Path(const std::string& folder) { return folder + "/verdicts.txt"; }

std::map<std::string, bool> RunVerdicts::Read(const std::string& folder) {
    std::map<std::string, bool> verdicts;
    std::ifstream in(Path(folder));
    std::string line;
    for (int lineNo = 1; std::getline(in, line) && lineNo <= 10000; ++lineNo) {
        std::istringstream words(line);
        std::string name, verdict, rest;
        words >> name >> verdict;
        if (RunFiles::IsBestRunName(name) && (verdict == "verified" || verdict == "refused") && !(words >> rest)) {
            verdicts[name] = verdict == "verified";
            continue;
        }
        engine::Log::Write("Runs: " + Path(folder) + " line " + std::to_string(lineNo) + " is no verdict; skipped");
    }
    return verdicts;
}

bool RunVerdicts::Store(const std::string& folder, const std::string& runName, bool verified) {
    std::map<std::string, bool> verdicts = Read(folder);
    verdicts[runName] = verified;
    std::string text;
    std::error_code ec;
    for (const auto& [name, ok] : verdicts)
        if (std::filesystem::exists(folder + "/" + name, ec)) text += name + (ok ? " verified\n" : " refused\n");
    std::string error;
    if (engine::AtomicFile::Write(Path(folder), text, error)) return true;
    engine::Log::Write("Runs: verdict not kept: " + error);
    return false;
}

void RunVerdicts::SetStarter(Starter starter) { TheStarter() = std::move(starter); }

void RunVerdicts::VerifyPending(const std::string& folder) {
    if (!TheStarter()) return;
    const std::map<std::string, bool> verdicts = Read(folder);
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (RunFiles::IsBestRunName(name) && !verdicts.count(name)) {
            if (!TheStarter()(folder)) engine::Log::Write("Runs: the best runs cannot be verified on this platform");
            return;
        }
    }
}

}  // namespace game
