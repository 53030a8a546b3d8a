// Plays a scene headless from an input script and prints what happened.
//
//   sitecrew_levelrun --scene 1-1 [--frames N] [--dt SECONDS] [--script FILE]
//                     [--watch TEXT]... [--until TEXT] [--expect TEXT] [--expect-none TEXT]
//                     [--variant Later|HeldLonger|HeldShorter] [--trace PATH]... [--trace-every N]
//                     [--store-runs]
//
// Stored preferences go to a scratch file unless SITECREW_PREFS names one, so a run never
// touches the player's progress.
// A recorded run (a best run, a last attempt) names its scene, frame time and length; they are
// used unless --scene, --dt or --frames say otherwise.
// --store-runs keeps the run as the game does (best run beside the best time, in the run
// folder beside SITECREW_PREFS): the way to give a player's folder a record to look at.
// --until stops at the first log line containing TEXT. --expect fails (exit 1) unless a line
// containing TEXT appeared; --expect-none fails if one did. The game's own log goes to stderr
// only with --verbose. --variant plays the script at the changed timing the replay tests
// also play it at. --trace prints the world position and rotation of the object at PATH (as
// "Crane/Grab") every N frames (default 30): the aid for writing a replay by hand.
#include "app/LevelRunner.h"
#include "app/NumberArgument.h"
#include "app/ReplayVariant.h"
#include "app/ScratchPrefs.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <iostream>
#include <string>
#include <vector>

namespace {

// A day and a half of play at 60 frames a second.
constexpr int64_t kMaxFrames = 10'000'000;

int Usage(const char* why) {
    std::cerr << "sitecrew_levelrun: " << why << "\n"
              << "usage: sitecrew_levelrun --scene NAME [--frames N] [--dt SECONDS] [--script FILE]\n"
                 "                         [--watch TEXT]... [--until TEXT] [--expect TEXT] [--expect-none TEXT]\n"
                 "                         [--variant Later|HeldLonger|HeldShorter] [--trace PATH]...\n"
                 "                         [--trace-every N] [--store-runs] [--verbose]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const app::ScratchPrefs prefs;  // first in, last out: outlives the engine
    app::LevelRunner::Options options;
    engine::InputScript script, varied;
    app::ReplayVariant::Kind variant = app::ReplayVariant::Kind::AsRecorded;
    std::string expect, expectNone;
    std::vector<std::string> traced;
    int64_t traceEvery = 30;
    bool verbose = false;
    bool dtGiven = false, framesGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : std::string(); };
        std::string error;
        if (arg == "--scene") options.scene = value();
        else if (arg == "--frames") {
            const auto frames = app::NumberArgument::Integer(arg, value(), 0, kMaxFrames, error);
            if (!frames) return Usage(error.c_str());
            options.frames = *frames;
            framesGiven = true;
        } else if (arg == "--dt") {
            const auto dt = app::NumberArgument::Real(arg, value(), 0.0, 1.0, error);
            if (!dt) return Usage(error.c_str());
            options.frameTime = static_cast<float>(*dt);
            dtGiven = true;
        } else if (arg == "--script") {
            if (!script.LoadFile(value(), error)) return Usage(error.c_str());
            options.script = &script;
        } else if (arg == "--watch") options.watch.push_back(value());
        else if (arg == "--until") options.until = value();
        else if (arg == "--expect") expect = value();
        else if (arg == "--expect-none") expectNone = value();
        else if (arg == "--variant") {
            if (!app::ReplayVariant::FromName(value(), variant)) return Usage("unknown --variant");
        } else if (arg == "--trace") traced.push_back(value());
        else if (arg == "--trace-every") {
            const auto every = app::NumberArgument::Integer(arg, value(), 1, kMaxFrames, error);
            if (!every) return Usage(error.c_str());
            traceEvery = *every;
        }
        else if (arg == "--verbose") verbose = true;
        else if (arg == "--store-runs") options.storeRuns = true;
        else return Usage(("bad argument " + arg).c_str());
    }
    const engine::InputScript::Setting& recorded = script.GetSetting();
    if (options.scene.empty()) options.scene = recorded.scene;
    if (!dtGiven && recorded.frameTime) options.frameTime = *recorded.frameTime;
    if (!framesGiven && recorded.frames >= 0) options.frames = recorded.frames;
    if (options.scene.empty()) return Usage("--scene is required");
    if (options.script) {
        std::string error;
        if (!app::ReplayVariant::Apply(variant, script, varied, error)) return Usage(error.c_str());
        options.script = &varied;
    }
    for (const std::string& t : {options.until, expect, expectNone})
        if (!t.empty()) options.watch.push_back(t);
    if (!traced.empty()) {
        options.afterFrame = [&](engine::Engine& engine, int64_t frame) {
            if (frame % traceEvery != 0) return;
            for (const std::string& path : traced) {
                const engine::GameObject* object = engine.ActiveScene().FindPath(path);
                if (!object) {
                    std::printf("frame %lld %s: not found\n", static_cast<long long>(frame), path.c_str());
                    continue;
                }
                const engine::Vec2 at = object->transform.Position();
                std::printf("frame %lld %s: %.2f %.2f rot %.1f\n", static_cast<long long>(frame), path.c_str(), at.x, at.y,
                            object->transform.Rotation());
            }
        };
    }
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
