#pragma once

#include "engine/core/GameObject.h"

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

    /// Carries out the destroys requested this frame (OnDisable, OnDestroy, removal).
    void FlushDestroyed();
    /// Tears everything down (OnDisable and OnDestroy for all), as a scene unload does.
    void DestroyAll();

    /// Moves a root object (with its subtree) from this scene into `target`.
    void MoveRootTo(GameObject& root, Scene& target);

private:
    friend class GameObject;
    void MarkForDestroy(GameObject& object);
    void MarkForDestroy(Component& component);
    void DeliverDestroy(GameObject& object);

    std::string name_;
    int buildIndex_ = -1;
    bool live_ = false;
    bool pendingDestroy_ = false;
    std::vector<std::unique_ptr<GameObject>> objects_;
};

}  // namespace engine
