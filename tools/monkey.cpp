// Plays every scene of the build list with seeded random fingers, keys and host messages,
// checking each frame (see tools/Monkey.h). Prints its seed first: a failure replays with
// the same --seed.
//
//   sitecrew_monkey [--seed N] [--seconds S] [--frames-per-visit N] [--scenes A,B,...] [--verbose]
//
// The game's own log goes to stderr only with --verbose.
#include "app/Bootstrap.h"
#include "app/NumberArgument.h"
#include "app/ScratchPrefs.h"
#include "engine/core/Log.h"
#include "tools/Monkey.h"

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

namespace {

int Usage(const std::string& why) {
    std::cerr << "sitecrew_monkey: " << why << "\n"
              << "usage: sitecrew_monkey [--seed N] [--seconds S] [--frames-per-visit N] [--scenes A,B,...]"
                 " [--verbose]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const app::ScratchPrefs prefs;  // first in, last out: outlives every engine
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    tools::Monkey::Options options;
    // The one use of the clock: choosing a seed when none is given. It is printed.
    options.seed = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) % 1000000007;
    bool verbose = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--verbose") {
            verbose = true;
            continue;
        }
        if (i + 1 >= argc) return Usage("missing value for " + arg);
        const std::string value = argv[++i];
        std::string error;
        if (arg == "--seed") {
            const auto v = app::NumberArgument::Integer(arg, value, 0, INT64_MAX, error);
            if (!v) return Usage(error);
            options.seed = static_cast<uint64_t>(*v);
        } else if (arg == "--seconds") {
            const auto v = app::NumberArgument::Real(arg, value, 0.0, 7 * 24 * 3600.0, error);
            if (!v) return Usage(error);
            options.wallSeconds = *v;
        } else if (arg == "--frames-per-visit") {
            const auto v = app::NumberArgument::Integer(arg, value, 1, 10'000'000, error);
            if (!v) return Usage(error);
            options.framesPerVisit = *v;
        } else if (arg == "--scenes") {
            std::stringstream list(value);
            for (std::string name; std::getline(list, name, ',');)
                if (!name.empty()) options.scenes.push_back(name);
        } else {
            return Usage("unknown argument " + arg);
        }
    }
    engine::Log::SetEcho(verbose);
    if (options.scenes.empty()) options.scenes = app::Bootstrap::ReadBuildList();
    if (options.scenes.empty()) return Usage("no scenes to play");
    std::cout << "sitecrew_monkey: seed " << options.seed << std::endl;

    const tools::Monkey::Report report = tools::Monkey(options).Run();
    std::cout << report.visits << " visits in " << static_cast<int64_t>(report.wallSeconds) << " s, " << report.frames << " frames, " << report.fingerEvents
              << " finger events, " << report.keyEvents << " key events, " << report.hostMessages
              << " host messages, " << report.scenesSeen.size() << " scenes seen:";
    for (const std::string& s : report.scenesSeen) std::cout << " " << s;
    std::cout << "\n" << report.missingScenes.size() << " scenes asked for but not in the content:";
    for (const std::string& s : report.missingScenes) std::cout << " " << s;
    std::cout << " (" << report.visitsEndedByMissingScene << " visits ended behind the loading screen)\n";
    for (const std::string& f : report.findings) std::cout << "FINDING: " << f << "\n";
    if (!report.findings.empty()) {
        // The visits come in the same order for a seed: as many seconds reach the failing one.
        std::cout << "replay: sitecrew_monkey --seed " << options.seed << " --frames-per-visit "
                  << options.framesPerVisit << " --seconds " << static_cast<int64_t>(report.wallSeconds + 1) << "\n";
        return 1;
    }
    return 0;
}
