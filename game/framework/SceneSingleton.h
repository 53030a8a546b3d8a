#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace game {

/// Base of scene components of which one lives at a time: the first one created wins and a
/// later copy destroys its whole scene object at creation. Instance() never creates anything.
/// A derived component that overrides Awake calls ClaimInstance itself.
template <class T>
class SceneSingleton : public engine::Component {
public:
    /// The live instance, or null.
    static T* Instance() { return instance; }
    static bool InstanceExists() { return instance && !instance->gameObject().IsDestroyed(); }

    void Awake() override { ClaimInstance(); }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

protected:
    /// Becomes the instance and returns true, or, when a live instance exists already,
    /// destroys this scene object (at the end of the frame) and returns false.
    bool ClaimInstance() {
        if (InstanceExists() && instance != this) {
            engine::GameObject::Destroy(gameObject());
            return false;
        }
        instance = static_cast<T*>(this);
        return true;
    }

private:
    static inline T* instance = nullptr;
};

}  // namespace game
