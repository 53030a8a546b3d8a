#pragma once

#include "engine/render/Renderer.h"

#include "engine/core/Color.h"

#include <string>

namespace engine {

class Picture;

/// Draws a vector picture at its object's world position, rotation and scale.
class SpriteRenderer : public Renderer {
public:
    /// Name of the picture in content/pictures; may be changed at any time (a cracked block,
    /// a green outline). Empty draws nothing.
    std::string sprite;
    /// Multiplies every colour of the picture (alpha too).
    Color color = Color::White();
    /// Mirror the picture about the object's local y (flipX) or x (flipY) axis.
    bool flipX = false;
    bool flipY = false;

    void Draw(Painter& painter, const Affine2& screenFromWorld) override;

    static void Declare(TypeBuilder<SpriteRenderer>& t);

private:
    const Picture* picture_ = nullptr;
    std::string pictureName_;  // the name picture_ was looked up for
    unsigned pictureGeneration_ = 0;  // the library's generation then (a Clear frees pictures)
};

}  // namespace engine
