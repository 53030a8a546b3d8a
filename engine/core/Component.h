#pragma once

#include "engine/core/Sequence.h"

#include <concepts>
#include <cstdint>
#include <memory>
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
    /// The per-frame and report hooks, as bits: a component is visited for a hook only when
    /// its class overrides it, so the many components that do nothing each step cost nothing.
    enum Hook : uint16_t {
        kFixedUpdate = 1u << 0,
        kUpdate = 1u << 1,
        kLateUpdate = 1u << 2,
        kTriggerStay = 1u << 3,
        kTriggerExit = 1u << 4,
        kCollisionEnter = 1u << 5,
        kCollisionStay = 1u << 6,
        kCollisionExit = 1u << 7,
        kAllHooks = 0xFFu,
        kReportHooks = kTriggerStay | kTriggerExit | kCollisionEnter | kCollisionStay | kCollisionExit,
    };
    /// The hooks that T overrides. A hook T cannot show us (declared private or protected in
    /// T) counts as overridden, which is always safe.
    template <class T>
    static constexpr uint16_t HooksOf();
    /// Makes a T that knows its hooks (AddComponent and the registry's factories use this; a
    /// component made any other way is visited for every hook).
    template <class T, class... Args>
    static std::unique_ptr<T> Make(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        static_cast<Component*>(c.get())->hooks_ = HooksOf<T>();
        return c;
    }
    /// Whether this component's class overrides the hook (see Hook).
    bool Implements(Hook hook) const { return (hooks_ & hook) != 0; }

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
    uint16_t hooks_ = kAllHooks;
};

// &T::Hook has Component's own member-pointer type exactly when T does not override the hook.
template <class T>
constexpr uint16_t Component::HooksOf() {
    uint16_t hooks = 0;
    if constexpr (!requires { { &T::FixedUpdate } -> std::same_as<void (Component::*)()>; }) hooks |= kFixedUpdate;
    if constexpr (!requires { { &T::Update } -> std::same_as<void (Component::*)()>; }) hooks |= kUpdate;
    if constexpr (!requires { { &T::LateUpdate } -> std::same_as<void (Component::*)()>; }) hooks |= kLateUpdate;
    if constexpr (!requires { { &T::OnTriggerStay2D } -> std::same_as<void (Component::*)(Collider2D&)>; })
        hooks |= kTriggerStay;
    if constexpr (!requires { { &T::OnTriggerExit2D } -> std::same_as<void (Component::*)(Collider2D&)>; })
        hooks |= kTriggerExit;
    if constexpr (!requires { { &T::OnCollisionEnter2D } -> std::same_as<void (Component::*)(const Collision2D&)>; })
        hooks |= kCollisionEnter;
    if constexpr (!requires { { &T::OnCollisionStay2D } -> std::same_as<void (Component::*)(const Collision2D&)>; })
        hooks |= kCollisionStay;
    if constexpr (!requires { { &T::OnCollisionExit2D } -> std::same_as<void (Component::*)(const Collision2D&)>; })
        hooks |= kCollisionExit;
    return hooks;
}

}  // namespace engine
