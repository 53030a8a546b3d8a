/*
 * Counts holders and tells the platform after each change; a Release at zero returns early, so the
 * count never goes negative.
 */
#include "engine/render/ScreenSleep.h"

#include "engine/platform/Platform.h"

namespace engine {

namespace {
int g_holders = 0;

void Apply() { Platform::KeepScreenAwake(g_holders > 0); }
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
