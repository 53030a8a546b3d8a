#include "engine/render/GameLoop.h"

#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/render/Window.h"

#include <SDL.h>

namespace engine {

void GameLoop::Run(Engine& engine, Window& window, const std::function<void()>& afterTurn) {
    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    double owed = kFrameTime;  // the first turn draws at once
    Platform::RunFrames([&]() {
        if (engine.QuitRequested()) return false;
        window.PumpEvents(engine);
        const Uint64 now = SDL_GetPerformanceCounter();
        const double wall = static_cast<double>(now - last) / ticksPerSecond;
        last = now;
        owed += wall;
        // A frame due within half a frame runs now rather than a turn late: the display's beat
        // wanders around the frame time, and the game keeps step with it on average.
        int frames = 0;
        while (owed >= 0.5 * kFrameTime && frames < kMaxFramesPerTurn && !engine.QuitRequested()) {
            engine.Frame(kFrameTime);
            owed -= kFrameTime;
            ++frames;
        }
        if (frames == kMaxFramesPerTurn && owed > kFrameTime) owed = 0.0;
        // What the hook takes (a catch-up of many frames) is not owed as frames.
        if (afterTurn) {
            const Uint64 before = SDL_GetPerformanceCounter();
            afterTurn();
            last += SDL_GetPerformanceCounter() - before;
        }
        // Vsync paces the loop; without it (some software renderers) do not spin a core.
        if (wall < 1.0 / 240.0) SDL_Delay(1);
        return true;
    });
}

}  // namespace engine
