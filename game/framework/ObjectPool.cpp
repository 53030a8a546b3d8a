/*
 * Keeps inactive copies of sourceObject in a first-in, first-out queue. An object handed out
 * leaves the queue and is not tracked, so it comes back only through ReturnObjectToPool.
 */
#include "game/framework/ObjectPool.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace game {

void ObjectPool::Declare(engine::TypeBuilder<ObjectPool>& t) {
    t.Field("sourceObject", &ObjectPool::sourceObject)
        .Field("poolSize", &ObjectPool::poolSize, 0, kMaxPoolSize)
        .Method("CreateObject", &ObjectPool::CreateObject);
}

void ObjectPool::Start() {
    objectQueue.clear();
    CreateObject();
}

void ObjectPool::CreateObject() {
    if (!sourceObject) {
        engine::Log::Write("ObjectPool \"" + gameObject().Name() + "\": no sourceObject, no copies made");
        return;
    }
    // The walk starts at the pool's own object, so that is refused as a source as well; a copy of
    // it would contain another pool.
    for (const engine::GameObject* o = &gameObject(); o; o = o->Parent())
        if (o == sourceObject) {
            engine::Log::Write("ObjectPool \"" + gameObject().Name() + "\": sourceObject \"" + sourceObject->Name() +
                               "\" contains the pool; no copies made");
            return;
        }
    for (int i = 0; i < poolSize; ++i) {
        engine::GameObject& copy = gameObject().GetScene().Instantiate(*sourceObject, &gameObject());
        copy.SetActive(false);
        objectQueue.push_back(&copy);
    }
}

engine::GameObject* ObjectPool::GetObjectFromPool() { return GetObjectFromPool(true); }

engine::GameObject* ObjectPool::GetObjectFromPool(bool isActivated) {
    // Refills by a whole batch: with poolSize 5, a sixth take without returns makes five more and
    // leaves four queued. The second check catches a refused source or a poolSize of 0.
    if (objectQueue.empty()) CreateObject();
    if (objectQueue.empty()) {
        engine::Log::Write("ObjectPool \"" + gameObject().Name() + "\": empty and no copies could be made");
        return nullptr;
    }
    engine::GameObject* object = objectQueue.front();
    objectQueue.pop_front();
    object->SetActive(isActivated);
    return object;
}

void ObjectPool::ReturnObjectToPool(engine::GameObject* obj) {
    if (!obj) {
        engine::Log::Write("ObjectPool \"" + gameObject().Name() + "\": null object returned; ignored");
        return;
    }
    obj->SetActive(false);
    // Call once per take, as each call adds a queue entry.
    objectQueue.push_back(obj);
}

}  // namespace game
