#pragma once

#include "engine/core/Vec2.h"

namespace engine {

/// One finger's event as a widget sees it.
struct PointerEventData {
    int finger = 0;
    /// Screen pixels, origin top-left.
    Vec2 position{};
    /// Where this finger went down.
    Vec2 pressPosition{};
    /// The finger is over the widget that holds it.
    bool inside = false;
};

/// Receives the events of the fingers that went down on its object. Implemented by widget
/// components (Button, Toggle, and game components that read raw presses). A finger belongs
/// to the object it went down on until it comes up, even when it slides off; the up arrives
/// even if the object was deactivated meanwhile, so a press is always paired with a release.
/// Calls arrive in BeginFrame, before any Start or fixed step of the frame.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    /// False makes the object refuse new fingers (a non-interactable button): the finger then
    /// belongs to no widget, and what lies under the object does not get it either.
    virtual bool AcceptsPointer() const { return true; }
    virtual void OnPointerDown(const PointerEventData& /*event*/) {}
    /// Every move of a held finger, inside or outside the object.
    virtual void OnDrag(const PointerEventData& /*event*/) {}
    virtual void OnPointerExit(const PointerEventData& /*event*/) {}
    virtual void OnPointerEnter(const PointerEventData& /*event*/) {}
    virtual void OnPointerUp(const PointerEventData& /*event*/) {}
    /// After OnPointerUp, when the finger came up over the object it went down on.
    virtual void OnPointerClick(const PointerEventData& /*event*/) {}
};

}  // namespace engine
