#pragma once

namespace engine {

/// Whether the display may dim and sleep while the game runs. Requests are counted, so two
/// owners can hold the screen awake and it sleeps again only when both let go.
class ScreenSleep {
public:
    static void HoldAwake();
    static void Release();
    static bool HeldAwake();
};

}  // namespace engine
