#pragma once

namespace engine {

class Engine;
class Window;

/// Drives the engine from a window at the display's pace until the engine is asked to quit.
class GameLoop {
public:
    /// Longest frame handed to the engine, in seconds: after a stall the game slows down
    /// instead of running a burst of catch-up steps.
    static constexpr float kMaxFrameTime = 0.1f;

    /// Every turn: the window's events into the input, then one engine frame of the wall time
    /// since the last (clamped). The engine's RenderSystem should draw to window.Renderer().
    /// The platform paces the turns; in the browser this never returns.
    static void Run(Engine& engine, Window& window);
};

}  // namespace engine
