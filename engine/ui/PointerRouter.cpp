#include "engine/ui/PointerRouter.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

#include <algorithm>
#include <vector>

namespace engine {

void PointerRouter::Deliver(GameObject& object, bool includeInactive,
                            const std::function<void(PointerHandler&)>& call) {
    std::vector<PointerHandler*> handlers;
    for (const auto& c : object.Components())
        if (auto* h = dynamic_cast<PointerHandler*>(c.get()); h && (includeInactive || c->IsActiveAndEnabled()))
            handlers.push_back(h);
    for (PointerHandler* h : handlers) call(*h);
}

void PointerRouter::Route(const PointerEvent& event, const Picker& pick, const Hit& over) {
    PointerEventData data;
    data.finger = event.finger;
    data.position = event.position;
    if (event.type == PointerEvent::Type::Down) {
        // A second down for a held finger means its up was lost: the first widget lets go
        // (without a click) before anything takes the finger again, so nothing stays pressed.
        if (auto it = holds_.find(event.finger); it != holds_.end()) Release(it, event.position, over, false);
        GameObject* object = pick(event.position);
        if (!object) return;
        holds_[event.finger] = {ObjectHandle(object), event.position, true};
        data.pressPosition = event.position;
        data.inside = true;
        Deliver(*object, false, [&](PointerHandler& h) { h.OnPointerDown(data); });
        return;
    }
    auto it = holds_.find(event.finger);
    if (it == holds_.end()) return;
    if (event.type != PointerEvent::Type::Move) {
        Release(it, event.position, over, true);
        return;
    }
    // The held widget may have been destroyed since its finger went down.
    GameObject* held = it->second.object.Get();
    if (!held) {
        holds_.erase(it);
        return;
    }
    Hold& hold = it->second;
    GameObject& object = *held;
    data.pressPosition = hold.pressPosition;
    data.inside = object.ActiveInHierarchy() && over(object, event.position);
    Deliver(object, false, [&](PointerHandler& h) { h.OnDrag(data); });
    if (data.inside != hold.inside) {
        hold.inside = data.inside;
        Deliver(object, false, [&](PointerHandler& h) {
            data.inside ? h.OnPointerEnter(data) : h.OnPointerExit(data);
        });
    }
}

void PointerRouter::Release(std::map<int, Hold>::iterator it, Vec2 position, const Hit& over, bool mayClick) {
    const int finger = it->first;
    const Hold released = it->second;
    holds_.erase(it);
    // The held widget may have been destroyed since its finger went down.
    GameObject* held = released.object.Get();
    if (!held) return;
    GameObject& object = *held;
    PointerEventData data;
    data.finger = finger;
    data.position = position;
    data.pressPosition = released.pressPosition;
    data.inside = object.ActiveInHierarchy() && over(object, position);
    // The up reaches even a deactivated widget, so that nothing stays pressed; a click needs
    // the widget still active and the finger over it.
    Deliver(object, true, [&](PointerHandler& h) { h.OnPointerUp(data); });
    if (mayClick && data.inside && released.object.Get() && object.ActiveInHierarchy())
        Deliver(object, false, [&](PointerHandler& h) { h.OnPointerClick(data); });
}

void PointerRouter::Forget(const Scene& scene) {
    for (auto it = holds_.begin(); it != holds_.end();) {
        const GameObject* held = it->second.object.Get();
        it = !held || &held->GetScene() == &scene ? holds_.erase(it) : std::next(it);
    }
}

GameObject* PointerRouter::Holder(int finger) const {
    auto it = holds_.find(finger);
    return it != holds_.end() ? it->second.object.Get() : nullptr;
}

}  // namespace engine
