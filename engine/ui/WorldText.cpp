/*
 * Draws the lines of a text as a centred stack of textures at a pixel size taken from the camera's
 * scale. Its cache is its own, so unused sizes and lines age by this text's draws alone.
 */
#include "engine/ui/WorldText.h"

#include "engine/core/GameObject.h"
#include "engine/render/Affine2.h"
#include "engine/render/Painter.h"
#include "engine/ui/FontLibrary.h"

#include <SDL.h>

#include <cmath>
#include <vector>

namespace engine {

void WorldText::Draw(Painter& painter, const Affine2& screenFromWorld) {
    SDL_Renderer* renderer = painter.Renderer();
    if (text.empty() || !renderer) return;
    // A characterSize of 0.5 at a scale of 64 gives 32; below half a pixel it rounds to 0 and
    // nothing is drawn.
    const int pixelSize = static_cast<int>(std::lround(characterSize * screenFromWorld.LengthScale()));
    if (pixelSize < 1) return;
    std::vector<std::string> lines;
    for (size_t start = 0;;) {
        const size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    const float lineHeight = FontLibrary::Instance().LineHeight(pixelSize);
    const Vec2 centre = screenFromWorld.Apply(Affine2::LocalToWorld(transform()).Apply({0, 0}));
    // Three lines of 20 pixels around y 100 start at 70.
    float y = centre.y - lineHeight * static_cast<float>(lines.size()) * 0.5f;
    for (const std::string& line : lines) {
        if (const TextTextureCache::Entry* e = cache_.Get(renderer, line, pixelSize, TextStyle{}, color)) {
            painter.CopyTexture(e->texture, {std::round(centre.x - static_cast<float>(e->width) * 0.5f), std::round(y)},
                                {static_cast<float>(e->width), static_cast<float>(e->height)});
        }
        // Advances for an empty line too, where Get returns null, so blank lines keep their
        // height.
        y += lineHeight;
    }
    cache_.EndDraw();
}

void WorldText::Declare(TypeBuilder<WorldText>& t) {
    DeclareRenderer(t);
    t.Field("text", &WorldText::text).Field("characterSize", &WorldText::characterSize).Field("color", &WorldText::color);
}

}  // namespace engine
