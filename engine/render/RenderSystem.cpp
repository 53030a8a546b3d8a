/*
 * Records a frame as a list of draw commands, background first, then the world's renderers, then
 * the screen layers, and plays that list onto the target. The target is either an offscreen
 * surface with a software renderer, both owned here, or a renderer borrowed from elsewhere; a
 * non-null surface_ tells the two apart. Two lists take turns: one records while the other
 * describes what the offscreen picture shows, so comparing them gives the area to redraw.
 */
#include "engine/render/RenderSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Affine2.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenLayer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <tuple>

namespace engine {

namespace {
// Clamps first, since converting an out-of-range float to Uint8 is undefined; adding 0.5 rounds to
// the nearest step, so 0.5 gives 128 and 1 gives 255.
Uint8 Channel(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
}  // namespace

RenderSystem::RenderSystem() = default;

RenderSystem::~RenderSystem() { ReleaseOffscreen(); }

void RenderSystem::ReleaseOffscreen() {
    shownValid_ = false;
    // Without a surface the renderer is borrowed, so it is not destroyed here. A software renderer
    // draws into the surface and has to go before it.
    if (!surface_) return;
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
    renderer_ = nullptr;
    surface_ = nullptr;
}

bool RenderSystem::CreateOffscreen(int width, int height) {
    ReleaseOffscreen();
    // Drops a borrowed renderer, which ReleaseOffscreen leaves set; a refusal or failure below
    // then ends headless, not on the old target.
    renderer_ = nullptr;
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
        Log::Write("render: offscreen size " + std::to_string(width) + " x " + std::to_string(height) +
                   " refused; drawing nothing");
        return false;
    }
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        Log::Write(std::string("render: no offscreen target: ") + SDL_GetError() + "; drawing nothing");
        if (surface_) SDL_FreeSurface(surface_);
        surface_ = nullptr;
        return false;
    }
    return true;
}

void RenderSystem::UseRenderer(SDL_Renderer* renderer) {
    ReleaseOffscreen();
    frames_[0].Clear();
    frames_[1].Clear();
    renderer_ = renderer;
}

Vec2 RenderSystem::ScreenSize() const {
    if (surface_) return {static_cast<float>(surface_->w), static_cast<float>(surface_->h)};
    int w = 0, h = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void RenderSystem::AddScreenLayer(ScreenLayer* layer) {
    if (!layer || std::find(layers_.begin(), layers_.end(), layer) != layers_.end()) return;
    layers_.push_back(layer);
}

void RenderSystem::RemoveScreenLayer(ScreenLayer* layer) { std::erase(layers_, layer); }

void RenderSystem::EndFrame() {
    if (!renderer_) return;
    Draw();
    if (!surface_) SDL_RenderPresent(renderer_);
}

void RenderSystem::Draw() {
    if (!renderer_) return;
    const Vec2 size = ScreenSize();
    const Camera* camera = Camera::Main();
    const Color bg = camera ? camera->backgroundColor : Color::Black();
    // The frame is recorded, then drawn only if it differs from the picture the target holds
    // (an offscreen picture keeps it; a window's back buffer does not after presenting).
    DrawList& frame = frames_[current_];
    frame.Clear();
    frame.AddClear(SDL_Color{Channel(bg.r), Channel(bg.g), Channel(bg.b), Channel(bg.a)});
    Painter painter(renderer_, &frame);
    if (camera) DrawWorld(*camera, size, painter);
    // Sorting a copy leaves layers_ in the order added, which stable_sort keeps for ties, and this
    // loop's iterators stay valid if a layer's Draw adds or removes one.
    std::vector<ScreenLayer*> layers = layers_;
    std::stable_sort(layers.begin(), layers.end(),
                     [](const ScreenLayer* a, const ScreenLayer* b) { return a->DrawOrder() < b->DrawOrder(); });
    for (ScreenLayer* layer : layers) layer->Draw(painter, size);
    const DrawList& shown = frames_[1 - current_];
    if (surface_ && shownValid_) {
        // Only what changed is drawn again; an unchanged frame not at all.
        const SDL_Rect whole{0, 0, surface_->w, surface_->h};
        const SDL_Rect changed = frame.ChangedArea(shown, whole);
        // The lists do not swap here: the other one still describes the picture, and the next Draw
        // records over this one.
        if (SDL_RectEmpty(&changed)) return;
        const bool part = !SDL_RectEquals(&changed, &whole);
        frame.Execute(renderer_, surface_, part ? &changed : nullptr);
    } else {
        frame.Execute(renderer_, surface_);
    }
    ++framesDrawn_;
    // SDL can hold draw commands back in a batch; flushing puts them on the surface before SavePng
    // or ReadPixel looks at it.
    if (surface_) SDL_RenderFlush(renderer_);
    shownValid_ = surface_ != nullptr;
    current_ = 1 - current_;
}

void RenderSystem::DrawWorld(const Camera& camera, Vec2 screenSize, Painter& painter) {
    if (!Engine::HasCurrent()) return;
    std::vector<Renderer*> renderers;
    Engine::Current().ForEachActiveComponent([&](Component& c) {
        if (auto* r = dynamic_cast<Renderer*>(&c)) renderers.push_back(r);
    });
    // The creation index settles full ties, so std::sort, which is not stable, still repeats the
    // same order every frame. Pairs (sortingOrder, drawOrder) of (0, 3000), (1, 2000) and (0,
    // 2000) draw as (0, 2000), (0, 3000), (1, 2000).
    std::sort(renderers.begin(), renderers.end(), [](const Renderer* a, const Renderer* b) {
        return std::tuple(a->sortingOrder, a->drawOrder, a->CreationIndex()) <
               std::tuple(b->sortingOrder, b->drawOrder, b->CreationIndex());
    });
    const Affine2 screenFromWorld = camera.ScreenFromWorld(screenSize);
    for (Renderer* r : renderers) r->Draw(painter, screenFromWorld);
}

bool RenderSystem::SavePng(const std::string& path) const {
    if (!surface_) {
        Log::Write("render: no offscreen picture to save as " + path);
        return false;
    }
    if (IMG_SavePNG(surface_, path.c_str()) != 0) {
        Log::Write("render: cannot save " + path + ": " + IMG_GetError());
        return false;
    }
    return true;
}

std::optional<Color> RenderSystem::ReadPixel(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return std::nullopt;
    // Rows lie pitch bytes apart, which can be more than width * 4; within a row, x = 3 starts at
    // byte 12.
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + static_cast<ptrdiff_t>(y) * surface_->pitch;
    Uint32 pixel = 0;
    SDL_memcpy(&pixel, row + static_cast<ptrdiff_t>(x) * 4, 4);
    Uint8 r, g, b, a;
    SDL_GetRGBA(pixel, surface_->format, &r, &g, &b, &a);
    return Color(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f);
}

}  // namespace engine
