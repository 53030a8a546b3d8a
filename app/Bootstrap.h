#pragma once

#include "engine/core/Engine.h"

#include <string>

namespace app {

/// Where frames go: nowhere (tests, the level runner), into an offscreen picture, or a window.
enum class Display { Headless, Offscreen, Window };

struct BootOptions {
    Display display = Display::Headless;
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    /// The frame time the driver of the engine keeps to (a run recorded at it can be replayed).
    float frameTime = 1.0f / 60.0f;
    /// Journal every attempt at a level and store best runs in the player's run folder (the
    /// game itself); off, the run recorder keeps runs in memory only.
    bool storeRuns = false;
};

/// Everything the game needs before its first scene, in one place for the game, the tools
/// and the tests: component types, layers, the engine's systems, scenes and the build list.
class Bootstrap {
public:
    /// Registers every engine and game component type (once per process).
    static void RegisterComponents();
    /// Adds the systems to a fresh engine and points it at the content's scenes.
    static void Configure(engine::Engine& engine, const BootOptions& options);
    /// Reads content/scenes/build.json (a list of scene names); logs and returns an empty
    /// list when it is missing or broken.
    static std::vector<std::string> ReadBuildList();
    /// The names of the scenes in content/scenes, sorted.
    static std::vector<std::string> SceneNames();
};

}  // namespace app
