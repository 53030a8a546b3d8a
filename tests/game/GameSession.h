// One run of the game through its real scenes, headless, with taps on named widgets.
#pragma once

#include "app/Bootstrap.h"
#include "engine/core/Engine.h"
#include "engine/input/InputScript.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/support/LogCapture.h"

#include <cstdlib>
#include <string>

namespace gametest {

constexpr float kFrame = 1.0f / 60.0f;
// Not the replays' finger 0, which the 1-1 solution still holds down when the goal opens.
constexpr int kTapFinger = 3;

// One run of the game: a fresh engine started at the first scene of the build list.
class Session {
public:
    explicit Session(int width = 1280, int height = 720) {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        app::BootOptions options;
        options.width = width;
        options.height = height;
        app::Bootstrap::Configure(engine, options);
        if (!engine.BuildList().empty()) started = engine.LoadSceneNow(engine.BuildList().front());
    }

    void Run(int frames) {
        for (int i = 0; i < frames; ++i) engine.Frame(kFrame);
    }
    // A finger down and up on the named widget, then a few frames for the scene it may load.
    void Tap(const std::string& widget) {
        engine.GetInput().QueuePointer({engine::PointerEvent::Type::Down, kTapFinger, {}, widget});
        Run(2);
        engine.GetInput().QueuePointer({engine::PointerEvent::Type::Up, kTapFinger, {}, widget});
        Run(3);
    }
    std::string Scene() { return engine.ActiveScene().Name(); }
    engine::GameObject* Find(const std::string& path) { return engine.ActiveScene().FindPath(path); }
    bool Active(const std::string& path) {
        engine::GameObject* o = Find(path);
        return o && o->ActiveInHierarchy();
    }
    std::string TextOf(const std::string& path) {
        engine::GameObject* o = Find(path);
        engine::Text* t = o ? o->GetComponent<engine::Text>() : nullptr;
        return t ? t->text : "<no text at " + path + ">";
    }
    bool Open(int level) {
        engine::GameObject* o = Find("Canvas/Levels/BtnLevel" + std::to_string(level));
        return o && o->GetComponent<engine::Button>()->interactable;
    }
    // Plays a replay script from the current frame until the goal dialog opens.
    bool PlayUntilWon(const engine::InputScript& script, int maxFrames) {
        for (int frame = 0; frame < maxFrames && !Won(); ++frame) {
            script.Feed(frame, engine.GetInput());
            engine.Frame(kFrame);
        }
        return Won();
    }
    bool Won() const { return log.Contains("OpenWin"); }
    /// Either generation's loading screen is up.
    bool LoadingScreenShown() {
        for (const char* owner : {"LoadingScreenC", "LoadingScreen"}) {
            engine::GameObject* screen = engine.PersistentScene().FindPath(std::string(owner) + "/ImgLoadingScreen");
            if (screen && screen->ActiveInHierarchy()) return true;
        }
        return false;
    }

    testsupport::LogCapture log;
    engine::Engine engine;
    bool started = false;
};

}  // namespace gametest
