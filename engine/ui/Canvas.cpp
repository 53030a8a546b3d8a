/*
 * Derives the canvas scale from the screen size by blending the width and height ratios as
 * logarithms, then divides by it to get the layout size.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Canvas::Declare(TypeBuilder<Canvas>& t) {
    t.Field("sortingOrder", &Canvas::sortingOrder).Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight, 0.0, 1.0);
}

float Canvas::ScaleFactor(Vec2 screenSize) const {
    if (screenSize.x <= 0.0f || screenSize.y <= 0.0f) return 1.0f;
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    const float logWidth = std::log2(screenSize.x / kReferenceResolution.x);
    const float logHeight = std::log2(screenSize.y / kReferenceResolution.y);
    // For 2560 x 720 the logarithms are 1 and 0, so a match of 0.5 gives 2^0.5, about 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

Vec2 Canvas::ReferenceSize(Vec2 screenSize) const { return screenSize / ScaleFactor(screenSize); }

}  // namespace engine
