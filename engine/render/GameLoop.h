#pragma once

#include <functional>

namespace engine {

class Engine;
class Window;

/// Drives the engine from a window at the display's pace until the engine is asked to quit.
class GameLoop {
public:
    /// Every engine frame lasts this long in game time, whatever the display's pace: a level
    /// played at a fixed frame time can be replayed exactly from its input.
    static constexpr float kFrameTime = 1.0f / 60.0f;
    /// Most frames run in one turn: after a stall the game slows down instead of running a
    /// burst of catch-up frames.
    static constexpr int kMaxFramesPerTurn = 4;

    /// Every turn: the window's events into the input, then as many frames of kFrameTime as
    /// the wall time since the last turn holds. The engine's RenderSystem should draw to
    /// window.Renderer(). `afterTurn` (optional) runs after each turn's frames, between
    /// frames. The platform paces the turns; in the browser this never returns.
    static void Run(Engine& engine, Window& window, const std::function<void()>& afterTurn = {});
};

}  // namespace engine
