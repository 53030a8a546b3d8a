#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Scene;
struct MethodInfo;

/// A scene object: a name, active state, tag, layer, a place in the hierarchy, a transform
/// and its components. Owned by its scene; create and copy through Scene, destroy with Destroy.
class GameObject {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    Transform transform{*this};

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return tag_ == tag; }
    /// Physics layer index (0 = "Default").
    int Layer() const { return layer_; }
    void SetLayer(int layer) {
        layer_ = layer;
        AnnounceChange();
    }

    bool ActiveSelf() const { return activeSelf_; }
    /// Active itself and every ancestor active (kept up to date on every change, so the
    /// engine can ask it for every component on every pass).
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    /// Delivers Awake (first time), OnEnable and OnDisable to the affected subtree.
    void SetActive(bool active);

    GameObject* Parent() const { return parent_; }
    /// Reparents; with keepWorld the world position and rotation stay as they are.
    void SetParent(GameObject* parent, bool keepWorld = true);
    const std::vector<GameObject*>& Children() const { return children_; }
    /// Descendant by path of names ("Arm/Hook"), inactive ones included.
    GameObject* FindChild(const std::string& path) const;
    /// Path of names from the scene root ("Truck/Bed/Door").
    std::string Path() const;
    /// True if this is `ancestor` or lies below it.
    bool IsDescendantOf(const GameObject& ancestor) const;

    Scene& GetScene() const { return *scene_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = Component::Make<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    /// Adds a component made elsewhere (the registry's factory).
    Component* AddComponent(std::unique_ptr<Component> component) { return Attach(std::move(component)); }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
        return out;
    }
    /// This object first, then descendants depth first; inactive objects skipped unless asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (GameObject* child : children_)
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    /// This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    /// Changes whenever a component is added to this object or removed from it. Values never
    /// repeat across objects, so a cache of components can key on (object, version).
    uint64_t ComponentsVersion() const { return componentsVersion_; }
    /// The newest ComponentsVersion() of any object: unchanged means no object of the process
    /// gained or lost a component since it was read.
    static uint64_t LatestComponentsVersion();
    /// Never the same for two objects of one process, even when one reuses the other's memory.
    uint64_t Serial() const { return serial_; }

    /// Hands every component that has the named registered method (a disabled one too) to
    /// `receive`, skipping any destroyed meanwhile; none while the object is inactive or
    /// destroyed. Returns false when none had it.
    bool VisitReceivers(const std::string& method,
                        const std::function<void(Component&, const MethodInfo&)>& receive);

    /// Called on every move, rotation, scaling, re-parenting and layer change of this object:
    /// the object joins its scene's list of changed objects (once until the list is taken),
    /// so the physics world looks only at what changed instead of checking every body.
    void AnnounceChange();

    /// Destroys the object (and its subtree) at the end of the frame.
    static void Destroy(GameObject& object);
    /// Destroys one component at the end of the frame.
    static void Destroy(Component& component);
    bool IsDestroyed() const { return destroyed_; }

private:
    friend class Scene;
    friend class Engine;
    friend class Component;
    friend class ObjectHandle;

    Component* Attach(std::unique_ptr<Component> component);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (T* t : GetComponents<T>()) out.push_back(t);
        for (GameObject* child : children_) child->CollectInChildren<T>(out, includeInactive);
    }
    /// Brings components of this subtree in line with the effective active state.
    void PropagateActivation();
    /// Recomputes the cached ActiveInHierarchy() here and below, after activeSelf_ or the
    /// parent changed.
    void RefreshActiveInHierarchy();
    /// Called after components_ changed: a new version, and the scene's passes rebuild.
    void ComponentsChanged();

    // What the engine reads for every component on every pass, side by side.
    Scene* scene_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyed_ = false;
    bool changeAnnounced_ = false;  // in the scene's changed list
    int layer_ = 0;
    uint64_t componentsVersion_;
    uint64_t serial_;
    uint32_t slot_ = 0;  // in ObjectHandle's table, for as long as this object lives
    uint32_t slotGeneration_ = 0;
    GameObject* parent_ = nullptr;
    std::string name_;
    std::string tag_;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
