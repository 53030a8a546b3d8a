#pragma once

#include "engine/core/Color.h"
#include "engine/render/Renderer.h"
#include "engine/ui/TextTextureCache.h"

#include <string>

namespace engine {

/// A text that stands in the world, not on the screen: a sign over a goal, a label on a crate.
/// It is drawn centred on its object's position (lines split at '\n'), sized in world units, so
/// it scales and scrolls with the camera like a sprite, and it is not rotated.
class WorldText : public Renderer {
public:
    std::string text;
    /// Height of one line in world units.
    float characterSize = 0.5f;
    Color color{1, 1, 1, 1};

    void SetText(std::string value) { text = std::move(value); }
    void Draw(Painter& painter, const Affine2& screenFromWorld) override;

    static void Declare(TypeBuilder<WorldText>& t);

private:
    TextTextureCache cache_;
};

}  // namespace engine
