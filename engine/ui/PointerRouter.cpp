#include "engine/ui/PointerRouter.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

#include <algorithm>
#include <vector>

namespace engine {

bool PointerRouter::Exists(const GameObject* object) const {
    // A held object may have been destroyed since its finger went down; only a pointer still
    // listed by a scene may be used.
    if (!Engine::HasCurrent()) return false;
    Engine& engine = Engine::Current();
    for (Scene* scene : {&engine.ActiveScene(), &engine.PersistentScene()})
        for (const auto& o : scene->Objects())
            if (o.get() == object) return !o->IsDestroyed();
    return false;
}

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
        GameObject* object = pick(event.position);
        if (!object) return;
        holds_[event.finger] = {object, event.position, true};
        data.pressPosition = event.position;
        data.inside = true;
        Deliver(*object, false, [&](PointerHandler& h) { h.OnPointerDown(data); });
        return;
    }
    auto it = holds_.find(event.finger);
    if (it == holds_.end()) return;
    if (!Exists(it->second.object)) {
        holds_.erase(it);
        return;
    }
    Hold& hold = it->second;
    GameObject& object = *hold.object;
    data.pressPosition = hold.pressPosition;
    data.inside = object.ActiveInHierarchy() && over(object, event.position);
    if (event.type == PointerEvent::Type::Move) {
        Deliver(object, false, [&](PointerHandler& h) { h.OnDrag(data); });
        if (data.inside != hold.inside) {
            hold.inside = data.inside;
            Deliver(object, false, [&](PointerHandler& h) {
                data.inside ? h.OnPointerEnter(data) : h.OnPointerExit(data);
            });
        }
        return;
    }
    const Hold released = hold;
    holds_.erase(it);
    // The up reaches even a deactivated widget, so that nothing stays pressed; a click needs
    // the widget still active and the finger over it.
    Deliver(*released.object, true, [&](PointerHandler& h) { h.OnPointerUp(data); });
    if (data.inside && Exists(released.object) && released.object->ActiveInHierarchy())
        Deliver(*released.object, false, [&](PointerHandler& h) { h.OnPointerClick(data); });
}

void PointerRouter::Forget(const Scene& scene) {
    for (auto it = holds_.begin(); it != holds_.end();) {
        const bool inScene = std::any_of(scene.Objects().begin(), scene.Objects().end(),
                                         [&](const auto& o) { return o.get() == it->second.object; });
        it = inScene ? holds_.erase(it) : std::next(it);
    }
}

GameObject* PointerRouter::Holder(int finger) const {
    auto it = holds_.find(finger);
    return it != holds_.end() && Exists(it->second.object) ? it->second.object : nullptr;
}

}  // namespace engine
