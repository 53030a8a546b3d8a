// Confirms that a stored run is what it says: plays it headless from a fresh load of its scene
// and checks that the goal is reached in the frame, at the level time and with the physics
// state hash the run carries.
//
//   sitecrew_verify RUN.txt [--time SECONDS]
//
// --time also requires the run's time to be that record (a best time and its best run must
// agree). Exit status 0: verified; 1: not (the reason is printed); 2: bad arguments. Stored
// preferences go to a scratch file unless SITECREW_PREFS names one.
#include "app/NumberArgument.h"
#include "app/RunVerifier.h"
#include "app/ScratchPrefs.h"
#include "engine/core/Log.h"

#include <iostream>
#include <optional>
#include <string>

namespace {

int Usage(const std::string& why) {
    std::cerr << "sitecrew_verify: " << why << "\nusage: sitecrew_verify RUN.txt [--time SECONDS] [--verbose]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const app::ScratchPrefs prefs;  // first in, last out: outlives the engine
    std::string path;
    std::optional<float> bestTime;
    bool verbose = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--time") {
            std::string error;
            const auto seconds = app::NumberArgument::Real(arg, i + 1 < argc ? argv[++i] : "", 0.0, 1e7, error);
            if (!seconds) return Usage(error);
            bestTime = static_cast<float>(*seconds);
        } else if (arg == "--verbose") {
            verbose = true;
        } else if (path.empty() && !arg.empty() && arg[0] != '-') {
            path = arg;
        } else {
            return Usage("bad argument " + arg);
        }
    }
    if (path.empty()) return Usage("no run file given");
    engine::Log::SetEcho(verbose);
    const app::RunVerifier::Verdict verdict = app::RunVerifier::VerifyFile(path, bestTime);
    std::cout << (verdict.verified ? "" : "NOT VERIFIED: ") << verdict.reason << "\n";
    return verdict.verified ? 0 : 1;
}
