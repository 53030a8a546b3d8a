// The game: a window (a canvas in the browser), the engine at the display's pace, stored
// progress saved when the player leaves.
//
//   sitecrew [--scene NAME] [--fullscreen] [--width W] [--height H]
#include "app/Bootstrap.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/GameLoop.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"
#include "engine/storage/PlayerPrefs.h"

#include <cstdlib>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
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

    engine::Engine engine;
    app::BootOptions boot;
    boot.display = app::Display::Window;
    boot.width = windowOptions.width;
    boot.height = windowOptions.height;
    app::Bootstrap::Configure(engine, boot);

    engine::Window window;
    if (!window.Open(windowOptions)) {
        std::cerr << "sitecrew: cannot open a window (is there a display?)\n";
        return 1;
    }
    engine.GetInput().SetScreenSize(window.Size());
    engine.GetSystem<engine::RenderSystem>()->UseRenderer(window.Renderer());

    if (scene.empty() && !engine.BuildList().empty()) scene = engine.BuildList().front();
    if (scene.empty() || !engine.LoadSceneNow(scene)) {
        engine::Log::Write("Starting the demo scene instead of \"" + scene + "\"");
        if (!engine.LoadSceneNow("Demo")) return 1;
    }
    engine::Platform::OnLeave([] { engine::PlayerPrefs::Save(); });
    engine::GameLoop::Run(engine, window);
    engine.GetSystem<engine::RenderSystem>()->UseRenderer(nullptr);
    engine::PlayerPrefs::Shutdown();
    return 0;
}
