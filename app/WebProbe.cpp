// What the browser smoke test reads of the running game (web build only; read-only): the
// active scene and where a shown widget is, in drawing pixels.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <emscripten.h>

#include <string>

namespace {
std::string g_answer;
}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const char* sitecrew_probe_scene() {
    g_answer = engine::Engine::Current().ActiveScene().Name();
    return g_answer.c_str();
}

// "x y" of the widget's centre, or "" when no widget of that name is shown.
extern "C" EMSCRIPTEN_KEEPALIVE const char* sitecrew_probe_widget(const char* name) {
    g_answer.clear();
    engine::Engine& engine = engine::Engine::Current();
    const engine::GameObject* object = engine.Find(name);
    if (object && engine::RectTransform::RootCanvasOf(*object)) {
        const engine::Vec2 screen = engine.GetInput().ScreenSize();
        const engine::Vec2 centre = engine::RectTransform::ScreenRectOf(*object, screen).Centre();
        g_answer = std::to_string(centre.x) + " " + std::to_string(centre.y);
    }
    return g_answer.c_str();
}
