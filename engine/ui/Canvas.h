#pragma once

#include "engine/core/ComponentType.h"

namespace engine {

/// The root of a tree of widgets drawn over the world. Widgets are laid out in reference pixels
/// of a 1280 x 720 screen and scaled to the real one by ScaleFactor. With the default match of
/// 1 the scale follows the screen height only (scale = screenHeight / 720): a HUD anchored to
/// an edge keeps its distance from that edge at any aspect ratio, and a wider screen simply has
/// more reference pixels across. A Canvas below another Canvas draws inline with its parent.
class Canvas : public Component {
public:
    static constexpr Vec2 kReferenceResolution{1280.0f, 720.0f};

    /// Canvases draw in increasing order (a higher order is on top and takes fingers first);
    /// equal orders keep scene order.
    int sortingOrder = 0;
    /// 0 scales by the screen width, 1 by the height, between blends the two logarithmically.
    float matchWidthOrHeight = 1.0f;

    /// Screen pixels per reference pixel on a screen of this size (pixels).
    float ScaleFactor(Vec2 screenSize) const;
    /// The canvas's own rect in reference pixels: origin bottom-left, screen size / scale.
    Vec2 ReferenceSize(Vec2 screenSize) const;

    static void Declare(TypeBuilder<Canvas>& t);
};

}  // namespace engine
