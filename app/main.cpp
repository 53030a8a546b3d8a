// The game: a window (a canvas in the browser), the engine at the display's pace, stored
// progress saved when the player leaves.
//
//   sitecrew [--scene NAME] [--fullscreen] [--width W] [--height H]
#include "app/Bootstrap.h"
#include "app/RunVerifier.h"
#include "app/ScratchPrefs.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/GameLoop.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/level/RunRecorder.h"
#include "game/level/RunVerdicts.h"
#include "game/publisher/AddressOpener.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace {

// The background verifier the game starts on itself: the best runs of `folder` replayed
// headless, each verdict stored beside them. Its own progress goes to a scratch file, never
// into the player's.
int VerifyRuns(const std::string& folder) {
    ::unsetenv("SITECREW_PREFS");
    const app::ScratchPrefs prefs;
    app::RunVerifier::VerifyFolder(folder);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--verify-runs") return VerifyRuns(argv[2]);
    engine::Window::Options windowOptions;
    std::string scene;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : std::string(); };
        if (arg == "--scene") scene = next();
        else if (arg == "--fullscreen") windowOptions.fullscreen = true;
        else if (arg == "--width") windowOptions.width = std::atoi(next().c_str());
        else if (arg == "--height") windowOptions.height = std::atoi(next().c_str());
        else {
            std::cerr << "usage: sitecrew [--scene NAME] [--fullscreen] [--width W] [--height H]\n";
            return 2;
        }
    }
    if (windowOptions.width < 320 || windowOptions.height < 180) {
        windowOptions.width = 1280;
        windowOptions.height = 720;
    }

    if (!scene.empty()) {
        const std::vector<std::string> known = app::Bootstrap::SceneNames();
        if (std::find(known.begin(), known.end(), scene) == known.end()) {
            std::cerr << "sitecrew: there is no scene \"" << scene << "\". Known scenes:";
            for (const std::string& name : known) std::cerr << ' ' << name;
            std::cerr << '\n';
            return 2;
        }
    }

    engine::Engine engine;
    app::BootOptions boot;
    boot.display = app::Display::Window;
    boot.width = windowOptions.width;
    boot.height = windowOptions.height;
    boot.frameTime = engine::GameLoop::kFrameTime;
    boot.storeRuns = true;
    app::Bootstrap::Configure(engine, boot);
    // The game is the one program that opens store and web pages outside the process, and
    // the one that verifies its player's best runs (in a copy of itself, off the frame path).
    game::AddressOpener::SetOpener(game::AddressOpener::SystemOpener());
    game::RunVerdicts::SetStarter(
        [](const std::string& folder) { return engine::Platform::StartSelf({"--verify-runs", folder}); });

    engine::Window window;
    // Without a display SDL may still "open" a window that draws nowhere; the player would wait
    // for a game that never shows.
    if (!window.Open(windowOptions) || !window.ShowsOnScreen()) {
        std::cerr << "sitecrew: no window could be opened: no display was found (DISPLAY or WAYLAND_DISPLAY)\n";
        return 1;
    }
    engine.GetInput().SetScreenSize(window.Size());
    engine.GetSystem<engine::RenderSystem>()->UseRenderer(window.Renderer());

    if (scene.empty()) scene = engine.BuildList().empty() ? std::string("Demo") : engine.BuildList().front();
    if (!engine.LoadSceneNow(scene)) {
        std::cerr << "sitecrew: the scene \"" << scene << "\" could not be loaded (the log above says why)\n";
        return 1;
    }
    // The run journal of a level being played lives beside the preferences; a hidden page may
    // never come back, so the folder is copied out even when no preference changed.
    engine::Platform::OnLeave([] {
        engine::PlayerPrefs::Save();
        engine::Platform::StoredFilesChanged();
    });
    // A resumed level's frames are replayed between two turns, at full speed, not drawn and
    // not heard (the effects of a minute of play would sound at once); the turn after shows
    // the level as it was left.
    auto* render = engine.GetSystem<engine::RenderSystem>();
    auto* recorder = engine.GetSystem<game::RunRecorder>();
    engine::GameLoop::Run(engine, window, [&] {
        if (!recorder || !recorder->CatchUpDue()) return;
        const bool wasPaused = engine::Audio::IsPaused();
        engine::Audio::SetPaused(true);
        render->UseRenderer(nullptr);
        recorder->CatchUp();
        render->UseRenderer(window.Renderer());
        engine::Audio::SetPaused(wasPaused);
    });
    engine.GetSystem<engine::RenderSystem>()->UseRenderer(nullptr);
    engine::PlayerPrefs::Shutdown();
    return 0;
}
