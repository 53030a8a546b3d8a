/*
 * Turns a run of text into a texture through SDL_ttf and hands the same one back while the key
 * matches. Get stamps each entry it returns with the current draw number; EndDraw compares those
 * stamps, destroys stale textures and advances the number, so it belongs once after the draw's
 * last Get.
 */
#include "engine/ui/TextTextureCache.h"

#include "engine/core/Log.h"
#include "engine/ui/FontLibrary.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Clamps before scaling so an out-of-range value cannot wrap in eight bits; 0.5 gives 127.5,
// rounded to 128.
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

const TextTextureCache::Entry* TextTextureCache::Get(SDL_Renderer* renderer, const std::string& utf8, int pixelSize,
                                                     const TextStyle& style, Color color) {
    if (!renderer || utf8.empty()) return nullptr;
    if (renderer != renderer_) {
        // Textures of another renderer are that renderer's to free.
        entries_.clear();
        renderer_ = renderer;
    }
    const SDL_Color c{Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
    const uint32_t rgba = (uint32_t{c.r} << 24) | (uint32_t{c.g} << 16) | (uint32_t{c.b} << 8) | c.a;
    const Key key{utf8, pixelSize, style.bold, style.italic, rgba};
    if (auto it = entries_.find(key); it != entries_.end()) {
        it->second.lastUsed = draw_;
        return &it->second;
    }
    TTF_Font* font = FontLibrary::Instance().Font(pixelSize, style);
    if (!font) return nullptr;
    // Rendered opaque; the alpha is applied once, by the texture's alpha modulation below.
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{c.r, c.g, c.b, 255});
    if (!surface) {
        Log::Write(std::string("Text: cannot render \"") + utf8 + "\": " + TTF_GetError());
        return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    Entry entry{texture, surface->w, surface->h, draw_};
    SDL_FreeSurface(surface);
    if (!texture) {
        Log::Write(std::string("Text: cannot make a texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(texture, c.a);
    // Map nodes do not move, so the pointer holds until the entry is erased or the renderer
    // changes.
    return &entries_.emplace(key, entry).first->second;
}

void TextTextureCache::EndDraw() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        // An entry last used in draw 5 goes at the end of draw 125.
        if (draw_ - it->second.lastUsed >= kKeepDraws) {
            SDL_DestroyTexture(it->second.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
    ++draw_;
}

}  // namespace engine
