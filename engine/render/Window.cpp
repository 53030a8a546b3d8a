/*
 * Opens an SDL window with the best renderer it can get and translates SDL's events into the
 * engine's input queue. PumpEvents drains the waiting events through Handle, then passes on the
 * drawable size. Mouse and touch both end up as pointer events in drawing pixels, told apart by
 * finger number; the mouse state and the finger table carry a press from its down event to its up
 * event, across pumps.
 */
#include "engine/render/Window.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

// Makes key names independent of SDL's capitals: "Left Shift" becomes "left shift".
std::string KeyName(SDL_Keycode key) {
    std::string name = SDL_GetKeyName(key);
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

}  // namespace

// The renderer goes before the window it draws to, and video last. A set window_ also means that
// Open's video start is still to be undone.
Window::~Window() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (window_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::Open(const Options& options) {
    // A touch is a finger of its own; SDL must not also report it as the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The other direction: a mouse press must not arrive a second time as a finger.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Write(std::string("window: no video: ") + SDL_GetError());
        return false;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | Platform::WindowFlags();
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               std::max(options.width, 64), std::max(options.height, 64), flags);
    if (!window_) {
        Log::Write(std::string("window: cannot open: ") + SDL_GetError());
        // The destructor quits video only when window_ is set, so this path has to do it itself.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) {
        Log::Write(std::string("window: no accelerated renderer (") + SDL_GetError() + "); using software");
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_PRESENTVSYNC);
    }
    // Last try, without vsync, for systems where the software renderer cannot offer it.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        Log::Write(std::string("window: no renderer: ") + SDL_GetError());
        // The window stays set for the destructor to close, while IsOpen already answers false for
        // want of a renderer.
        return false;
    }
    return true;
}

Vec2 Window::Size() const {
    int w = 0, h = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void Window::PumpEvents(Engine& engine) {
    if (!window_) return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event, engine);
    // Read after the events, so a resize among them already counts.
    engine.GetInput().SetScreenSize(Size());
}

// On a high-density screen the mouse moves in window units while drawing is in pixels.
Vec2 Window::InDrawingPixels(float x, float y) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    const Vec2 size = Size();
    // A window without area would divide by zero below. Otherwise, with 1280 x 720 units shown on
    // 2560 x 1440 pixels, (100, 50) becomes (200, 100).
    if (w <= 0 || h <= 0) return {x, y};
    return {x * size.x / static_cast<float>(w), y * size.y / static_cast<float>(h)};
}

int Window::FingerSlot(int64_t sdlFinger, bool allocate) {
    if (auto it = fingers_.find(sdlFinger); it != fingers_.end()) return it->second;
    if (!allocate) return -1;
    // Counting starts at 1 because the mouse is finger 0. With slots 1 and 3 taken, a new finger
    // gets 2.
    int slot = 1;
    while (std::any_of(fingers_.begin(), fingers_.end(), [slot](const auto& f) { return f.second == slot; })) ++slot;
    fingers_[sdlFinger] = slot;
    return slot;
}

void Window::Handle(const SDL_Event& event, Engine& engine) {
    Input& input = engine.GetInput();
    auto pointer = [&](PointerEvent::Type type, int finger, Vec2 at) {
        PointerEvent e;
        e.type = type;
        e.finger = finger;
        e.position = at;
        input.QueuePointer(e);
    };
    switch (event.type) {
        case SDL_QUIT:
            engine.Quit();
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Presses that SDL made up from a touch are skipped, as the finger events already
            // report them.
            if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID) break;
            mouseDown_ = event.type == SDL_MOUSEBUTTONDOWN;
            pointer(mouseDown_ ? PointerEvent::Type::Down : PointerEvent::Type::Up, 0,
                    InDrawingPixels(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
            break;
        case SDL_MOUSEMOTION:
            // Motion counts only during a press, so hovering queues nothing.
            if (mouseDown_ && event.motion.which != SDL_TOUCH_MOUSEID)
                pointer(PointerEvent::Type::Move, 0,
                        InDrawingPixels(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const bool down = event.type == SDL_FINGERDOWN;
            const int slot = FingerSlot(event.tfinger.fingerId, down);
            if (slot < 0) break;  // motion or lift of a finger that went down before we looked
            const Vec2 size = Size();
            // SDL gives touch positions as fractions of the window, not in units, so they scale by
            // the pixel size directly: 0.25 across 1920 pixels is 480.
            const Vec2 at{event.tfinger.x * size.x, event.tfinger.y * size.y};
            const PointerEvent::Type type = down ? PointerEvent::Type::Down
                                            : event.type == SDL_FINGERUP ? PointerEvent::Type::Up
                                                                         : PointerEvent::Type::Move;
            pointer(type, slot, at);
            // Freed only after the Up is queued under this slot; the next finger down may take the
            // number again.
            if (event.type == SDL_FINGERUP) fingers_.erase(event.tfinger.fingerId);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key repeats its down event; dropping those leaves one down per press.
            if (event.key.repeat) break;
            input.QueueKey(KeyName(event.key.keysym.sym), event.type == SDL_KEYDOWN);
            break;
        default:
            break;
    }
}

}  // namespace engine
