#pragma once

#include "engine/core/GameObject.h"

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// The objects of one loaded scene, in creation order. Hooks are delivered only once the
/// scene is live, so a loader can build every object before any Awake runs.
class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    int BuildIndex() const { return buildIndex_; }
    void SetBuildIndex(int index) { buildIndex_ = index; }

    GameObject& CreateObject(const std::string& name, GameObject* parent = nullptr);
    /// Deep copy of `original` and its subtree with all registered components; references
    /// inside the copied subtree point at the copies. The copy is parented under `parent`.
    GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr);

    /// First object with this name, in creation order; inactive ones only when asked.
    GameObject* Find(const std::string& name, bool includeInactive = false) const;
    /// Object by path from a root ("Canvas/Dialog/Text"), inactive ones included.
    GameObject* FindPath(const std::string& path) const;
    std::vector<GameObject*> Roots() const;
    const std::vector<std::unique_ptr<GameObject>>& Objects() const { return objects_; }

    bool IsLive() const { return live_; }
    /// Makes the scene live: Awake and OnEnable for every active object, in creation order.
    void GoLive();

    /// Calls fn on every active, enabled, not-destroyed component (snapshot of the present ones).
    void ForEachActiveComponent(const std::function<void(Component&)>& fn) const;
    /// The same for any callable, without std::function's indirection (the engine's passes).
    template <class F>
        requires std::invocable<F&, Component&>
    void ForEachActiveComponent(F&& fn) const {
        ForEachActiveComponent(Component::kAllHooks, std::forward<F>(fn));
    }
    /// Only the components whose class overrides `hook` (one of Component::Hook), in the same
    /// order: the engine's FixedUpdate, Update and LateUpdate passes.
    template <class F>
        requires std::invocable<F&, Component&>
    void ForEachActiveComponent(Component::Hook hook, F&& fn) const {
        // Held for the whole pass: a hook that changes the scene gets a fresh list built for
        // later passes while this one runs on.
        const std::shared_ptr<const std::vector<Component*>> snapshot = PassList(hook);
        for (Component* c : *snapshot)
            if (StillActive(*c)) fn(*c);
    }
    /// Start for every active, enabled component of this scene that has not had it yet.
    /// Returns false when none was waiting.
    bool RunPendingStarts();

    /// Carries out the destroys requested this frame (OnDisable, OnDestroy, removal).
    void FlushDestroyed();
    /// Tears everything down (OnDisable and OnDestroy for all), as a scene unload does.
    void DestroyAll();

    /// The objects moved, re-parented or re-layered (GameObject::AnnounceChange) since the
    /// last call, in the order of their first change; the list starts again empty.
    std::vector<GameObject*> TakeChangedObjects();
    bool HasChangedObjects() const { return !changed_.empty(); }

    /// Moves a root object (with its subtree) from this scene into `target`.
    void MoveRootTo(GameObject& root, Scene& target);

private:
    friend class GameObject;
    friend class Component;
    /// The candidates of a pass, rebuilt only after something that decides them changed.
    std::shared_ptr<const std::vector<Component*>> PassList(Component::Hook hook) const;
    /// Called on every change of an object's activity, a component's enabled state, or
    /// which objects and components exist.
    void InvalidatePasses() {
        for (PassCache& p : passLists_) p.stale = true;
    }
    /// Component::IsActiveAndEnabled(), inline for the passes (this scene is live).
    bool StillActive(const Component& c) const {
        return c.enabled_ && !c.destroyed_ && c.gameObject_->activeInHierarchy_ && c.gameObject_->scene_->live_;
    }
    void MarkForDestroy(GameObject& object);
    void MarkForDestroy(Component& component);
    /// OnDisable (if it had OnEnable), OnDestroy (if it had Awake), and its sequences stop.
    void DeliverDestroy(Component& component);
    /// The same for the object's components, or only those destroyed on their own.
    void DeliverDestroy(GameObject& object, bool onlyDestroyedComponents);

    std::string name_;
    int buildIndex_ = -1;
    bool live_ = false;
    bool pendingDestroy_ = false;
    // Set whenever a component may have become ready for Start; cleared by RunPendingStarts.
    bool startsPending_ = false;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> changed_;  // see TakeChangedObjects
    struct PassCache {
        Component::Hook hook;
        std::shared_ptr<std::vector<Component*>> list;
        bool stale = true;
    };
    // Every component, then one list per engine pass.
    mutable PassCache passLists_[4] = {{Component::kAllHooks, {}, true},
                                       {Component::kFixedUpdate, {}, true},
                                       {Component::kUpdate, {}, true},
                                       {Component::kLateUpdate, {}, true}};
};

}  // namespace engine
