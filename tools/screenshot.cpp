// Plays a scene headless and writes what the main camera and the HUD show as a PNG.
//
//   sitecrew_screenshot --scene NAME --out FILE.png [--frames N] [--width W --height H]
//                       [--dt SECONDS] [--script FILE]
//
// The frames are played at a fixed frame time (default 1/60 s), so a picture of frame N is
// the same on every run. Draws with SDL's software renderer into memory: no display needed.
#include "app/Bootstrap.h"
#include "app/NumberArgument.h"
#include "app/ScratchPrefs.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputScript.h"
#include "engine/render/RenderSystem.h"

#include <cstdlib>
#include <iostream>
#include <string>

namespace {

int Usage(const std::string& why) {
    std::cerr << "sitecrew_screenshot: " << why << "\n"
              << "usage: sitecrew_screenshot --scene NAME --out FILE.png [--frames N] [--width W --height H]\n"
                 "                           [--dt SECONDS] [--script FILE]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const app::ScratchPrefs prefs;  // first in, last out: outlives the engine
    std::string scene, out, scriptPath;
    int64_t frames = 1, width = 1280, height = 720;
    double dt = 1.0 / 60.0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) return Usage("missing value for " + arg);
        const std::string value = argv[++i];
        std::string error;
        auto integer = [&](int64_t& out, int64_t min, int64_t max) {
            const auto v = app::NumberArgument::Integer(arg, value, min, max, error);
            if (v) out = *v;
            return v.has_value();
        };
        bool ok = true;
        if (arg == "--scene") scene = value;
        else if (arg == "--out") out = value;
        else if (arg == "--script") scriptPath = value;
        else if (arg == "--frames") ok = integer(frames, 0, 10'000'000);
        else if (arg == "--width") ok = integer(width, 1, 8192);
        else if (arg == "--height") ok = integer(height, 1, 8192);
        else if (arg == "--dt") {
            const auto v = app::NumberArgument::Real(arg, value, 0.0, 1.0, error);
            ok = v.has_value();
            if (ok) dt = *v;
        } else return Usage("unknown argument " + arg);
        if (!ok) return Usage(error);
    }
    if (scene.empty() || out.empty()) return Usage("--scene and --out are required");

    engine::InputScript script;
    if (!scriptPath.empty()) {
        std::string error;
        if (!script.LoadFile(scriptPath, error)) return Usage(scriptPath + ": " + error);
    }
    // Nothing here needs a display or a sound card; keep SDL from looking for them.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);

    const int w = static_cast<int>(width), h = static_cast<int>(height);
    engine::Engine engine;
    app::Bootstrap::Configure(engine, app::BootOptions{app::Display::Offscreen, w, h, false});
    auto* render = engine.GetSystem<engine::RenderSystem>();
    if (!render || !render->HasTarget()) {
        std::cerr << "sitecrew_screenshot: no offscreen picture to draw into\n";
        return 1;
    }

    if (!engine.LoadSceneNow(scene)) {
        std::cerr << "sitecrew_screenshot: scene " << scene << " did not load\n";
        return 1;
    }
    const int64_t count = frames;
    for (int64_t frame = 0; frame < count && !engine.QuitRequested(); ++frame) {
        script.Feed(frame, engine.GetInput());
        engine.Frame(static_cast<float>(dt));
    }
    if (count == 0) render->Draw();
    if (!render->SavePng(out)) return 1;
    std::cout << out << ": " << scene << " after " << count << " frames, " << w << " x " << h << "\n";
    return 0;
}
