#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"

#include <deque>

namespace game {

/// Keeps inactive copies of a template object under the pool's object and hands them out;
/// grows by whole batches of `poolSize` copies and never shrinks.
class ObjectPool : public engine::Component {
public:
    /// More copies per batch than any level uses; a larger poolSize is a load issue.
    static constexpr int kMaxPoolSize = 1000;

    /// The template that is copied; set in the scene.
    engine::GameObject* sourceObject = nullptr;
    /// Copies made per batch (0 or more).
    int poolSize = 10;
    /// The idle copies, oldest first.
    std::deque<engine::GameObject*> objectQueue;

    static void Declare(engine::TypeBuilder<ObjectPool>& t);

    /// Empties the queue and makes the first batch (a pool without a source logs its name).
    void Start() override;
    /// Makes one batch of inactive copies. Without a source, or with one that contains the pool
    /// (each copy would copy the pool again), it logs and makes none.
    void CreateObject();
    /// The oldest idle copy, activated (or set to `isActivated`); makes a batch first when
    /// the queue is empty. Null, with a log line, when no copy can be made.
    engine::GameObject* GetObjectFromPool();
    engine::GameObject* GetObjectFromPool(bool isActivated);
    /// Deactivates `obj` and queues it again; its parent and position stay as they are and
    /// nothing checks where it came from.
    void ReturnObjectToPool(engine::GameObject* obj);
};

}  // namespace game
