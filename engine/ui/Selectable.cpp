/*
 * Tracks the fingers on a widget and turns pointer events into Pressed, Released and Clicked. A
 * click needs its up first: OnPointerUp notes the last finger to leave, and OnPointerClick accepts
 * only that finger, once.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"

#include <algorithm>

namespace engine {

Color Selectable::Tint() const {
    if (!interactable) return disabledTint;
    return IsPressed() ? pressedTint : Color::White();
}

std::string Selectable::Source(const char* event) const { return gameObject().Path() + " " + event; }

void Selectable::OnPointerDown(const PointerEventData& event) {
    if (!interactable || std::find(fingers_.begin(), fingers_.end(), event.finger) != fingers_.end()) return;
    fingers_.push_back(event.finger);
    lastReleasedBy_ = -1;
    if (fingers_.size() == 1) Pressed();
}

void Selectable::OnPointerUp(const PointerEventData& event) {
    // Interactable is not checked here, so a widget disabled while held still lets go of its
    // fingers.
    auto it = std::find(fingers_.begin(), fingers_.end(), event.finger);
    if (it == fingers_.end()) return;
    fingers_.erase(it);
    if (!fingers_.empty()) return;
    lastReleasedBy_ = event.finger;
    Released();
}

void Selectable::OnPointerClick(const PointerEventData& event) {
    if (event.finger != lastReleasedBy_) return;
    lastReleasedBy_ = -1;
    if (interactable && IsActiveAndEnabled()) Clicked();
}

}  // namespace engine
