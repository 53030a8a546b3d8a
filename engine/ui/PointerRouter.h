#pragma once

#include "engine/core/ObjectHandle.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerHandler.h"

#include <functional>
#include <map>

namespace engine {

class GameObject;
class Scene;

/// Hands each finger to the widget it went down on, as on a phone: that widget's object gets
/// the finger's down, drags, exit/enter and up even when the finger slides off, and several
/// fingers can hold several widgets at once.
class PointerRouter {
public:
    /// The object that takes a finger going down at a screen point, or null.
    using Picker = std::function<GameObject*(Vec2 screenPoint)>;
    /// The object's screen rect contains the point (for inside/outside and clicks).
    using Hit = std::function<bool(const GameObject& object, Vec2 screenPoint)>;

    void Route(const PointerEvent& event, const Picker& pick, const Hit& over);
    /// Lets go of the fingers held by objects of a scene about to be torn down.
    void Forget(const Scene& scene);
    /// The object a finger is held by, or null.
    GameObject* Holder(int finger) const;

private:
    struct Hold {
        ObjectHandle object;
        Vec2 pressPosition{};
        bool inside = true;
    };
    /// Ends a finger's hold: the up to its widget, then a click when allowed and the finger
    /// is still over the active widget.
    void Release(std::map<int, Hold>::iterator hold, Vec2 position, const Hit& over, bool mayClick);
    static void Deliver(GameObject& object, bool includeInactive,
                        const std::function<void(PointerHandler&)>& call);

    std::map<int, Hold> holds_;
};

}  // namespace engine
