#pragma once

#include "engine/core/ComponentType.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Canvas;

/// Where a widget sits inside its parent's rect, in reference pixels with y up. The anchors
/// (0..1 of the parent rect) give a reference rect; sizeDelta is added to its size and
/// anchoredPosition moves the pivot from the anchors' pivot point. With both anchors at one
/// point, sizeDelta is simply the size. The root Canvas is the outermost rect; an object in
/// a canvas without a RectTransform fills its parent.
class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    /// 0..1 of the widget's own rect: the point that anchoredPosition places.
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100.0f, 100.0f};
    Vec2 anchoredPosition{};

    /// The rect of `object` in reference pixels of its root canvas (origin bottom-left, y up),
    /// for a screen of screenSize pixels. An object outside any canvas measures the full screen.
    static UiRect ReferenceRectOf(const GameObject& object, Vec2 screenSize);
    /// The same rect in screen pixels (origin top-left, y down).
    static UiRect ScreenRectOf(const GameObject& object, Vec2 screenSize);
    /// The canvas at the root of the object's widget tree (null outside any canvas).
    static Canvas* RootCanvasOf(const GameObject& object);
    /// Screen pixels per reference pixel for the object's canvas.
    static float ScaleOf(const GameObject& object, Vec2 screenSize);
    /// The screen of the current engine (1280 x 720 when there is none).
    static Vec2 CurrentScreenSize();

    UiRect ReferenceRect() const { return ReferenceRectOf(gameObject(), CurrentScreenSize()); }
    UiRect ScreenRect() const { return ScreenRectOf(gameObject(), CurrentScreenSize()); }

    static void Declare(TypeBuilder<RectTransform>& t);
};

}  // namespace engine
