// Times what a player waits for: rendered frames and the cold start.
//
//   sitecrew_framebench frame --scene NAME [--warmup N] [--frames M] [--script FILE] [--redraw]
//       plays N frames (1/60 s each, the script's input fed as in a replay), then times M more
//       whole frames (logic and drawing) with SDL's software renderer at 1280 x 720 and prints
//       their median, 90th percentile and mean in milliseconds. --redraw draws every frame in
//       full, as if the screen had changed (an unchanged frame is otherwise not drawn again).
//   sitecrew_framebench start [--scene NAME]
//       from the start of main() to the first drawn frame of the first scene of the build
//       list (the main menu) or of NAME, in milliseconds; run it as a fresh process.
//
// Nothing here needs a display or a sound card.
#include "app/Bootstrap.h"
#include "app/ScratchPrefs.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputScript.h"
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <numeric>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
const Clock::time_point g_mainStart = Clock::now();  // as close to process start as we get

int Usage(const std::string& why) {
    std::cerr << "sitecrew_framebench: " << why << "\n"
              << "usage: sitecrew_framebench frame --scene NAME [--warmup N] [--frames M] [--script FILE] [--redraw]\n"
                 "       sitecrew_framebench start [--scene NAME]\n";
    return 2;
}

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage("a mode is required");
    const std::string mode = argv[1];
    std::string scene, scriptPath;
    long warmup = 120, frames = 300;
    bool redraw = false;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--redraw") {
            redraw = true;
            continue;
        }
        if (i + 1 >= argc) return Usage("missing value for " + arg);
        const std::string value = argv[++i];
        if (arg == "--scene") scene = value;
        else if (arg == "--script") scriptPath = value;
        else if (arg == "--warmup") warmup = std::atol(value.c_str());
        else if (arg == "--frames") frames = std::max(1L, std::atol(value.c_str()));
        else return Usage("unknown argument " + arg);
    }
    if (mode != "frame" && mode != "start") return Usage("unknown mode " + mode);
    if (mode == "frame" && scene.empty()) return Usage("--scene is required");

    const app::ScratchPrefs prefs;  // outlives the engine
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::Log::SetEcho(false);
    engine::InputScript script;
    if (!scriptPath.empty()) {
        std::string error;
        if (!script.LoadFile(scriptPath, error)) return Usage(scriptPath + ": " + error);
    }

    const Clock::time_point beforeBoot = Clock::now();
    engine::Engine engine;
    app::Bootstrap::Configure(engine, app::BootOptions{app::Display::Offscreen, 1280, 720, false});
    const Clock::time_point booted = Clock::now();
    if (scene.empty() && !engine.BuildList().empty()) scene = engine.BuildList().front();
    if (!engine.LoadSceneNow(scene)) {
        std::cerr << "sitecrew_framebench: scene " << scene << " did not load\n";
        return 1;
    }
    const float dt = 1.0f / 60.0f;
    if (mode == "start") {
        const Clock::time_point loaded = Clock::now();
        engine.Frame(dt);
        const Clock::time_point drawn = Clock::now();
        std::printf("start %s: %.1f ms to the first drawn frame (before main %.1f, boot %.1f, scene load %.1f, "
                    "first frame %.1f)\n",
                    scene.c_str(), Ms(drawn - g_mainStart), Ms(beforeBoot - g_mainStart), Ms(booted - beforeBoot),
                    Ms(loaded - booted), Ms(drawn - loaded));
        return 0;
    }
    long frame = 0;
    for (; frame < warmup; ++frame) {
        script.Feed(frame, engine.GetInput());
        engine.Frame(dt);
    }
    std::vector<double> times;
    times.reserve(static_cast<size_t>(frames));
    for (long i = 0; i < frames; ++i, ++frame) {
        script.Feed(frame, engine.GetInput());
        if (redraw)
            if (auto* render = engine.GetSystem<engine::RenderSystem>()) render->Invalidate();
        const auto t0 = Clock::now();
        engine.Frame(dt);
        times.push_back(Ms(Clock::now() - t0));
    }
    std::vector<double> sorted = times;
    std::sort(sorted.begin(), sorted.end());
    const double median = sorted[sorted.size() / 2];
    const double p90 = sorted[std::min(sorted.size() - 1, sorted.size() * 9 / 10)];
    const double mean = std::accumulate(times.begin(), times.end(), 0.0) / static_cast<double>(times.size());
    std::printf("frame %s: median %.3f ms, p90 %.3f ms, mean %.3f ms over %ld frames after %ld%s\n", scene.c_str(),
                median, p90, mean, frames, warmup, redraw ? ", each drawn in full" : "");
    return 0;
}
