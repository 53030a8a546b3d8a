#pragma once

#include "engine/core/ComponentType.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Painter;
class TextTextureCache;

/// What a widget draws with: the painter, the text textures and the canvas scale.
struct UiDrawContext {
    Painter& painter;
    TextTextureCache& textCache;
    /// Screen pixels per reference pixel.
    float scale = 1.0f;
};

/// The drawn part of a widget (Image, Text). Graphics with raycastTarget set are what fingers
/// hit; the finger then goes to the nearest object at or above it that handles pointers.
class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    /// Draws into `screenRect` (pixels), colours multiplied by `tint` (the pressed look).
    virtual void Draw(const UiDrawContext& context, const UiRect& screenRect, Color tint) = 0;

protected:
    template <class C>
    static void DeclareGraphic(TypeBuilder<C>& t) {
        t.Field("color", static_cast<Color C::*>(&Graphic::color))
            .Field("raycastTarget", static_cast<bool C::*>(&Graphic::raycastTarget));
    }
};

}  // namespace engine
