#include "app/LevelRunner.h"

#include "app/Bootstrap.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace app {

LevelRunner::Result LevelRunner::Run(const Options& options) {
    Result result;
    // Headless: no sound card is needed, and none is looked for.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::Engine engine;
    Bootstrap::Configure(engine, BootOptions{});
    int64_t frame = 0;
    const int listener = engine::Log::AddListener([&](std::string_view line) {
        for (const std::string& w : options.watch)
            if (line.find(w) != std::string_view::npos) {
                result.sightings.push_back({frame, engine.GetTime().Now(), std::string(line)});
                break;
            }
        if (!options.until.empty() && line.find(options.until) != std::string_view::npos) result.untilSeen = true;
    });
    const auto start = std::chrono::steady_clock::now();
    result.loaded = engine.LoadSceneNow(options.scene);
    if (result.loaded) {
        for (frame = 0; frame < options.frames && !result.untilSeen && !engine.QuitRequested(); ++frame) {
            if (options.script) options.script->Feed(frame, engine.GetInput());
            engine.Frame(options.frameTime);
            if (options.afterFrame) options.afterFrame(engine, frame);
        }
        if (options.atEnd) options.atEnd(engine);
    }
    result.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    result.frames = frame;
    result.gameSeconds = engine.GetTime().Now();
    engine::Log::RemoveListener(listener);
    return result;
}

std::string LevelRunner::Result::Summary(const std::string& scene) const {
    char buf[256];
    std::snprintf(buf, sizeof buf, "scene %s: %lld frames, %.2f s game time, %.3f s wall time, speed x%.1f\n",
                  scene.c_str(), static_cast<long long>(frames), gameSeconds, wallSeconds, SpeedFactor());
    std::string s = loaded ? buf : "scene " + scene + ": could not be loaded\n";
    for (const Sighting& sight : sightings) {
        std::snprintf(buf, sizeof buf, "  frame %lld (%.2f s): ", static_cast<long long>(sight.frame), sight.gameSeconds);
        s += buf + sight.line + "\n";
    }
    return s;
}

}  // namespace app
