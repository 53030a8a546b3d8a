#include "engine/render/ScreenSleep.h"

#include <SDL.h>

namespace engine {

namespace {
int g_holders = 0;

// Without a video subsystem (headless, tests) there is no screen saver to switch.
void Apply() {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    if (g_holders > 0) SDL_DisableScreenSaver();
    else SDL_EnableScreenSaver();
}
}  // namespace

void ScreenSleep::HoldAwake() {
    ++g_holders;
    Apply();
}

void ScreenSleep::Release() {
    if (g_holders == 0) return;
    --g_holders;
    Apply();
}

bool ScreenSleep::HeldAwake() { return g_holders > 0; }

}  // namespace engine
