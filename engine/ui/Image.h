#pragma once

#include "engine/ui/Graphic.h"

#include <string>

namespace engine {

/// A filled rect, or a named vector picture stretched over the rect and tinted by `color`.
/// A UI picture is drawn in a 1 x 1 box centred on its origin (y up); that box covers the rect.
class Image : public Graphic {
public:
    /// Name of a picture in the picture library; empty draws the plain colour.
    std::string picture;

    void Draw(const UiDrawContext& context, const UiRect& screenRect, Color tint) override;

    static void Declare(TypeBuilder<Image>& t);
};

}  // namespace engine
