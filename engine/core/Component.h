#pragma once

#include "engine/core/Sequence.h"

#include <string>

namespace engine {

class GameObject;
class Transform;
class ComponentType;
class Collider2D;
struct Collision2D;

/// A piece of behaviour attached to a scene object. The hooks are empty virtuals that the
/// engine calls in its frame order (input, fixed steps, Update, sequences, LateUpdate, draw);
/// derived components override only what they use. Hooks are public so the engine's systems
/// can call them; game code never calls them directly.
class Component {
public:
    virtual ~Component() = default;
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;

    bool Enabled() const { return enabled_; }
    /// Calls OnEnable/OnDisable when the effective state changes.
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    /// The registered type (set when created through the registry or AddComponent).
    const ComponentType* Type() const { return type_; }

    /// Starts a timed sequence owned by this component. It runs at once up to its first wait
    /// and then resumes after Update on later frames; it stops when the object is deactivated
    /// or destroyed.
    void StartSequence(Sequence sequence);
    void StopAllSequences();

    // --- Hooks, called by the engine only. ---
    /// Once, when the object is first active in the hierarchy (at scene load or creation).
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Once, before the component's first fixed step or Update.
    virtual void Start() {}
    /// Every physics step (0.02 s of scaled time). Use the fixed step, never the wall clock.
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDestroy() {}
    /// Contact and trigger reports arrive after each physics step.
    /// @warning Do not destroy bodies or colliders synchronously here; use GameObject::Destroy,
    /// which is deferred to the end of the frame. Adding and removing joints is allowed.
    virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}

private:
    friend class GameObject;
    friend class Scene;
    friend class Engine;
    friend class ComponentType;

    GameObject* gameObject_ = nullptr;
    const ComponentType* type_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableNotified_ = false;  // OnEnable delivered and not yet matched by OnDisable
    bool destroyed_ = false;
};

}  // namespace engine
