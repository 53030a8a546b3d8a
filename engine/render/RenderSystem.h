#pragma once

#include "engine/core/Color.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Vec2.h"
#include "engine/render/DrawList.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class Camera;
class Painter;
class ScreenLayer;

/// Draws the frame at the end of every engine frame: the main camera's background, every
/// enabled renderer of the active and kept scenes sorted by (sortingOrder, drawOrder,
/// creation order), then the screen layers. Without a target (headless) it draws nothing.
class RenderSystem : public EngineSystem {
public:
    RenderSystem();
    ~RenderSystem() override;
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    /// Draws into an offscreen picture of this size in pixels (SDL's software renderer on a
    /// surface; needs no display). Replaces any earlier target. Logs and returns false on failure.
    bool CreateOffscreen(int width, int height);
    /// Draws through a renderer owned elsewhere (a window's); presents after every frame.
    /// Null goes back to headless.
    void UseRenderer(SDL_Renderer* renderer);
    bool HasTarget() const { return renderer_ != nullptr; }
    /// Size of the target in pixels; (0, 0) when headless.
    Vec2 ScreenSize() const;

    /// Screen layers (the UI canvases) are drawn over the world by their DrawOrder, ties in
    /// the order added. The layer must stay alive until removed; adding twice is a no-op.
    void AddScreenLayer(ScreenLayer* layer);
    void RemoveScreenLayer(ScreenLayer* layer);

    /// Draws the frame now (EndFrame does this every frame). The frame is recorded first; into
    /// an offscreen picture only the part where it differs from the frame the picture holds is
    /// drawn (nothing when it is the same). A window's renderer draws every frame in full.
    void Draw();
    /// Forgets what the target holds: the next Draw draws in full, changed or not.
    void Invalidate() { shownValid_ = false; }
    /// How many frames were actually drawn (not found unchanged), since this system was made.
    int64_t FramesDrawn() const { return framesDrawn_; }
    void EndFrame() override;

    /// Writes the offscreen picture as PNG; false (and a log line) without one or on failure.
    bool SavePng(const std::string& path) const;
    /// One pixel of the offscreen picture (tests); nothing outside it or without one.
    std::optional<Color> ReadPixel(int x, int y) const;

private:
    void DrawWorld(const Camera& camera, Vec2 screenSize, Painter& painter);
    void ReleaseOffscreen();

    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // set in offscreen mode, which owns renderer_
    std::vector<ScreenLayer*> layers_;
    // The frame being recorded and the one last drawn, by turns.
    DrawList frames_[2];
    int current_ = 0;
    bool shownValid_ = false;  // the offscreen picture holds frames_[1 - current_]
    int64_t framesDrawn_ = 0;
};

}  // namespace engine
