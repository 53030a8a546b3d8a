#pragma once

#include "engine/ui/TextMarkup.h"

#include <map>
#include <string>
#include <tuple>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

/// Rendered text textures by (text, pixel size, style, colour), kept while they are drawn.
/// A texture unused for kKeepDraws draws is destroyed at the end of a draw, while its renderer
/// is surely alive. The textures belong to their renderer: they are freed with it, so the
/// cache never destroys them after a draw has ended (the renderer may be gone by then).
class TextTextureCache {
public:
    static constexpr int kKeepDraws = 120;

    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        int lastUsed = 0;
    };

    /// The texture for a run of text; null when there is no font or the text is empty.
    const Entry* Get(SDL_Renderer* renderer, const std::string& utf8, int pixelSize, const TextStyle& style,
                     Color color);
    /// Ends a draw: destroys textures that were not used for a while.
    void EndDraw();
    size_t Size() const { return entries_.size(); }

private:
    using Key = std::tuple<std::string, int, bool, bool, uint32_t>;
    SDL_Renderer* renderer_ = nullptr;
    std::map<Key, Entry> entries_;
    int draw_ = 0;
};

}  // namespace engine
