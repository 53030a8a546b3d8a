#include "engine/render/GameLoop.h"

#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/render/Window.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

void GameLoop::Run(Engine& engine, Window& window) {
    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    Platform::RunFrames([&]() {
        if (engine.QuitRequested()) return false;
        window.PumpEvents(engine);
        const Uint64 now = SDL_GetPerformanceCounter();
        const float dt = static_cast<float>(static_cast<double>(now - last) / ticksPerSecond);
        last = now;
        engine.Frame(std::min(dt, kMaxFrameTime));
        // Vsync paces the loop; without it (some software renderers) do not spin a core.
        if (dt < 1.0f / 240.0f) SDL_Delay(1);
        return true;
    });
}

}  // namespace engine
