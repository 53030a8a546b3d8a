/*
 * Builds an engine, feeds it an input script one fixed step at a time and reports what the log and
 * the scenes showed. The script's screen size enters through the boot options; its preferences and
 * clock are set after Configure and before the scene load. The loop then runs until the frame
 * limit, the awaited log line or a quit request. A log listener writes into the same result and
 * reads the same frame counter as the loop, so it is removed before Run returns.
 */
#include "app/LevelRunner.h"

#include "app/Bootstrap.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace app {

namespace {

// The first shown object in the tree whose name starts with `prefix` ("Dlg": the goal, fail,
// task and menu dialogs), or null.
const engine::GameObject* FirstShown(const engine::GameObject& object, const std::string& prefix) {
    // An inactive object hides its whole subtree, so the search does not descend into it. A parent
    // is tested before its children.
    if (!object.ActiveInHierarchy()) return nullptr;
    if (object.Name().rfind(prefix, 0) == 0) return &object;
    for (const engine::GameObject* child : object.Children())
        if (const engine::GameObject* found = FirstShown(*child, prefix)) return found;
    return nullptr;
}

const engine::GameObject* FirstShown(const engine::Scene& scene, const std::string& prefix) {
    for (const engine::GameObject* root : scene.Roots())
        if (const engine::GameObject* found = FirstShown(*root, prefix)) return found;
    return nullptr;
}

}  // namespace

LevelRunner::Result LevelRunner::Run(const Options& options) {
    Result result;
    // Headless: no sound card is needed, and none is looked for.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::Engine engine;
    BootOptions boot;
    boot.frameTime = options.frameTime;
    boot.storeRuns = options.storeRuns;
    const engine::InputScript::Setting* setting = options.script ? &options.script->GetSetting() : nullptr;
    if (setting && setting->screen) {
        boot.width = static_cast<int>(setting->screen->x);
        boot.height = static_cast<int>(setting->screen->y);
    }
    Bootstrap::Configure(engine, boot);
    if (setting)
        for (const auto& [key, value] : setting->prefs) engine::PlayerPrefs::SetInt(key, value);
    // Declared ahead of the listener, which captures it by reference: lines logged during the load
    // count as frame 0, and lines logged inside engine.Frame carry the index of the frame being
    // played.
    int64_t frame = 0;
    const int listener = engine::Log::AddListener([&](std::string_view line) {
        for (const std::string& w : options.watch)
            if (line.find(w) != std::string_view::npos) {
                result.sightings.push_back({frame, engine.GetTime().Now(), std::string(line)});
                // A line that contains several watched texts is still recorded once.
                break;
            }
        if (!options.until.empty() && line.find(options.until) != std::string_view::npos) result.untilSeen = true;
    });
    const auto start = std::chrono::steady_clock::now();
    // Before the load: the scene's creation sees the clock it saw when the run was recorded.
    if (setting && setting->clock) engine.GetTime().Restore(*setting->clock);
    result.loaded = engine.LoadSceneNow(options.scene);
    if (result.loaded) {
        // An awaited line that already appears during the load ends the run with zero frames. When
        // it appears in the frame with index 41, the increment still happens, so `frame` ends at
        // 42, the number of frames played.
        for (frame = 0; frame < options.frames && !result.untilSeen && !engine.QuitRequested(); ++frame) {
            if (options.script) options.script->Feed(frame, engine.GetInput());
            engine.Frame(options.frameTime);
            if (options.afterFrame) options.afterFrame(engine, frame);
        }
        if (options.atEnd) options.atEnd(engine);
    }
    result.finalScene = engine.ActiveScene().Name();
    const engine::GameObject* dialog = FirstShown(engine.ActiveScene(), "Dlg");
    result.openDialog = dialog ? dialog->Name() : "";
    result.loadingScreenShown = FirstShown(engine.PersistentScene(), "ImgLoadingScreen") != nullptr;
    result.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    result.frames = frame;
    result.gameSeconds = engine.GetTime().Now();
    // The listener holds references to locals of this call and must not outlive them.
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
        // The log line is appended to the string rather than formatted into `buf`, so the buffer
        // size does not limit its length.
        s += buf + sight.line + "\n";
    }
    s += "final scene: " + finalScene + "\n";
    s += "dialog: " + (openDialog.empty() ? std::string("none") : openDialog) + "\n";
    s += std::string("loading screen: ") + (loadingScreenShown ? "shown" : "hidden") + "\n";
    return s;
}

}  // namespace app
