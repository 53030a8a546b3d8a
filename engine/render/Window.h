#pragma once

#include "engine/core/Vec2.h"

#include <cstdint>
#include <map>
#include <string>

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace engine {

class Engine;

/// The desktop window: a resizable SDL window with a vsync renderer (accelerated, else
/// software), and the pump that turns SDL's events into the engine's input.
class Window {
public:
    struct Options {
        std::string title = "Site Crew";
        int width = 1280;
        int height = 720;
        bool fullscreen = false;
    };

    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Opens the window; logs and returns false when there is no display or no renderer.
    bool Open(const Options& options);
    bool IsOpen() const { return renderer_ != nullptr; }
    SDL_Renderer* Renderer() const { return renderer_; }
    /// Drawable size in pixels, the same units as pointer positions.
    Vec2 Size() const;

    /// Takes every waiting SDL event into `engine`'s input: the left mouse button as finger 0,
    /// touches as fingers 1 and up (both in drawing pixels), keys by lower-case name, the
    /// window's size, and a close request as Engine::Quit.
    void PumpEvents(Engine& engine);

private:
    void Handle(const SDL_Event& event, Engine& engine);
    /// A position in window units as drawing pixels (they differ on high-density screens).
    Vec2 InDrawingPixels(float x, float y) const;
    /// The finger number for an SDL touch finger: the lowest free one from 1.
    int FingerSlot(int64_t sdlFinger, bool allocate);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool mouseDown_ = false;
    std::map<int64_t, int> fingers_;
};

}  // namespace engine
