// What the browser smoke test reads of the running game (web build only, read-only): the
// active scene, the frame clock, where a shown widget is (in drawing pixels) and a label's text.
// Objects are named as in the scene files: "Canvas/Levels/BtnLevel1" or a bare name.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <emscripten.h>

#include <string>

namespace {

std::string g_answer;

engine::GameObject* Shown(const std::string& nameOrPath) {
    engine::Engine& engine = engine::Engine::Current();
    engine::GameObject* object = nullptr;
    if (nameOrPath.find('/') == std::string::npos) {
        object = engine.Find(nameOrPath);
    } else {
        object = engine.ActiveScene().FindPath(nameOrPath);
        if (!object) object = engine.PersistentScene().FindPath(nameOrPath);
    }
    return object && object->ActiveInHierarchy() ? object : nullptr;
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const char* sitecrew_probe_scene() {
    g_answer = engine::Engine::Current().ActiveScene().Name();
    return g_answer.c_str();
}

// Unscaled seconds the frames have covered since start: replays count frames of 1/60 s of
// this clock, so the test holds buttons for the same spans whatever the frame rate.
extern "C" EMSCRIPTEN_KEEPALIVE double sitecrew_probe_time() {
    return engine::Engine::Current().GetTime().UnscaledTime();
}

// "x y" of the widget's centre, or "" when it is not shown.
extern "C" EMSCRIPTEN_KEEPALIVE const char* sitecrew_probe_widget(const char* nameOrPath) {
    g_answer.clear();
    if (const engine::GameObject* object = Shown(nameOrPath); object && engine::RectTransform::RootCanvasOf(*object)) {
        const engine::Vec2 screen = engine::Engine::Current().GetInput().ScreenSize();
        const engine::Vec2 centre = engine::RectTransform::ScreenRectOf(*object, screen).Centre();
        g_answer = std::to_string(centre.x) + " " + std::to_string(centre.y);
    }
    return g_answer.c_str();
}

// The text of a shown label, or "".
extern "C" EMSCRIPTEN_KEEPALIVE const char* sitecrew_probe_text(const char* nameOrPath) {
    g_answer.clear();
    if (const engine::GameObject* object = Shown(nameOrPath))
        if (const auto* text = object->GetComponent<engine::Text>()) g_answer = text->text;
    return g_answer.c_str();
}
