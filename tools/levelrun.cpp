// Plays a scene headless from an input script and prints what happened.
//
//   sitecrew_levelrun --scene 1-1 [--frames N] [--dt SECONDS] [--script FILE]
//                     [--watch TEXT]... [--until TEXT] [--expect TEXT] [--expect-none TEXT]
//
// Stored preferences go to a scratch file unless SITECREW_PREFS names one, so a run never
// touches the player's progress.
// --until stops at the first log line containing TEXT. --expect fails (exit 1) unless a line
// containing TEXT appeared; --expect-none fails if one did. The game's own log goes to stderr
// only with --verbose.
#include "app/LevelRunner.h"
#include "app/NumberArgument.h"
#include "app/ScratchPrefs.h"
#include "engine/core/Log.h"

#include <iostream>
#include <string>

namespace {

// A day and a half of play at 60 frames a second.
constexpr int64_t kMaxFrames = 10'000'000;

int Usage(const char* why) {
    std::cerr << "sitecrew_levelrun: " << why << "\n"
              << "usage: sitecrew_levelrun --scene NAME [--frames N] [--dt SECONDS] [--script FILE]\n"
                 "                         [--watch TEXT]... [--until TEXT] [--expect TEXT] [--expect-none TEXT]\n"
                 "                         [--verbose]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const app::ScratchPrefs prefs;  // first in, last out: outlives the engine
    app::LevelRunner::Options options;
    engine::InputScript script;
    std::string expect, expectNone;
    bool verbose = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : std::string(); };
        std::string error;
        if (arg == "--scene") options.scene = value();
        else if (arg == "--frames") {
            const auto frames = app::NumberArgument::Integer(arg, value(), 0, kMaxFrames, error);
            if (!frames) return Usage(error.c_str());
            options.frames = *frames;
        } else if (arg == "--dt") {
            const auto dt = app::NumberArgument::Real(arg, value(), 0.0, 1.0, error);
            if (!dt) return Usage(error.c_str());
            options.frameTime = static_cast<float>(*dt);
        } else if (arg == "--script") {
            if (!script.LoadFile(value(), error)) return Usage(error.c_str());
            options.script = &script;
        } else if (arg == "--watch") options.watch.push_back(value());
        else if (arg == "--until") options.until = value();
        else if (arg == "--expect") expect = value();
        else if (arg == "--expect-none") expectNone = value();
        else if (arg == "--verbose") verbose = true;
        else return Usage(("bad argument " + arg).c_str());
    }
    if (options.scene.empty()) return Usage("--scene is required");
    for (const std::string& t : {options.until, expect, expectNone})
        if (!t.empty()) options.watch.push_back(t);
    engine::Log::SetEcho(verbose);
    const app::LevelRunner::Result result = app::LevelRunner::Run(options);
    std::cout << result.Summary(options.scene);
    if (!result.loaded) return 1;
    auto seen = [&](const std::string& text) {
        for (const auto& s : result.sightings)
            if (s.line.find(text) != std::string::npos) return true;
        return false;
    };
    if (!expect.empty() && !seen(expect)) {
        std::cout << "FAILED: expected a log line containing \"" << expect << "\"\n";
        return 1;
    }
    if (!expectNone.empty() && seen(expectNone)) {
        std::cout << "FAILED: a log line contained \"" << expectNone << "\"\n";
        return 1;
    }
    return 0;
}
