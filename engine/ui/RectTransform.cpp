/*
 * Works out widget rects on demand by climbing the parent chain; no result is cached, so a changed
 * anchor, size or parent shows in the next call. ReferenceRectOf resolves the ancestors' rects
 * first, in reference pixels, and ScreenRectOf then scales that rect and flips its y axis.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

void RectTransform::Declare(TypeBuilder<RectTransform>& t) {
    t.Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("sizeDelta", &RectTransform::sizeDelta)
        .Field("anchoredPosition", &RectTransform::anchoredPosition);
}

Vec2 RectTransform::CurrentScreenSize() {
    return Engine::HasCurrent() ? Engine::Current().GetInput().ScreenSize() : Canvas::kReferenceResolution;
}

// The climb goes on past the first canvas it meets, so the outermost one wins and a nested canvas
// never sets the scale.
Canvas* RectTransform::RootCanvasOf(const GameObject& object) {
    Canvas* root = nullptr;
    for (const GameObject* o = &object; o; o = o->Parent())
        if (Canvas* c = o->GetComponent<Canvas>()) root = c;
    return root;
}

float RectTransform::ScaleOf(const GameObject& object, Vec2 screenSize) {
    const Canvas* canvas = RootCanvasOf(object);
    return canvas ? canvas->ScaleFactor(screenSize) : 1.0f;
}

UiRect RectTransform::ReferenceRectOf(const GameObject& object, Vec2 screenSize) {
    const Canvas* canvas = object.GetComponent<Canvas>();
    const bool isRoot = canvas && RootCanvasOf(object) == canvas;
    // The recursion ends here, at the root canvas or at an object without a parent. A nested
    // canvas falls through and is placed like an ordinary widget.
    if (isRoot || !object.Parent()) {
        const Vec2 size = canvas ? canvas->ReferenceSize(screenSize) : screenSize;
        return {0.0f, 0.0f, size.x, size.y};
    }
    const UiRect parent = ReferenceRectOf(*object.Parent(), screenSize);
    const RectTransform* rt = object.GetComponent<RectTransform>();
    if (!rt) return parent;
    const Vec2 anchorLow{parent.x + parent.w * rt->anchorMin.x, parent.y + parent.h * rt->anchorMin.y};
    const Vec2 anchorHigh{parent.x + parent.w * rt->anchorMax.x, parent.y + parent.h * rt->anchorMax.y};
    const Vec2 span = anchorHigh - anchorLow;
    const Vec2 size = span + rt->sizeDelta;
    // The pivot is placed first and the rect is built around it, so a larger size grows away from
    // the pivot. In a parent 1000 wide at x 0, anchors 0 and 1, sizeDelta -40 and pivot 0.5 give
    // width 960 and x = 500 - 480 = 20, a margin of 20 on both sides.
    const Vec2 pivotAt{anchorLow.x + span.x * rt->pivot.x + rt->anchoredPosition.x,
                       anchorLow.y + span.y * rt->pivot.y + rt->anchoredPosition.y};
    return {pivotAt.x - size.x * rt->pivot.x, pivotAt.y - size.y * rt->pivot.y, size.x, size.y};
}

UiRect RectTransform::ScreenRectOf(const GameObject& object, Vec2 screenSize) {
    const UiRect r = ReferenceRectOf(object, screenSize);
    const float scale = ScaleOf(object, screenSize);
    // Reference y grows upwards from the bottom edge; screen y grows downwards from the top.
    return {r.x * scale, screenSize.y - (r.y + r.h) * scale, r.w * scale, r.h * scale};
}

}  // namespace engine
