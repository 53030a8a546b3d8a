#include "engine/core/ObjectHandle.h"

#include "engine/core/Engine.h"

namespace engine {

ObjectHandle::ObjectHandle(GameObject* object) : object_(object), serial_(object ? object->Serial() : 0) {}

GameObject* ObjectHandle::Get() const {
    if (!object_ || !Engine::HasCurrent()) return nullptr;
    Engine& engine = Engine::Current();
    // Only a pointer a scene still owns may be read; the serial rules out a newcomer at the
    // same address.
    for (Scene* scene : {&engine.ActiveScene(), &engine.PersistentScene()})
        for (const auto& o : scene->Objects())
            if (o.get() == object_) return o->Serial() == serial_ && !o->IsDestroyed() ? object_ : nullptr;
    return nullptr;
}

}  // namespace engine
