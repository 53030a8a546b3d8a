/*
 * Keeps the object tree, the cached active state and the components' life-cycle hooks in step with
 * each other. A change of activity or parent first refreshes the cached state of the subtree, then
 * walks it again to deliver Awake, OnEnable and OnDisable, with flags on each component recording
 * what it has already been told. Changes to the component set or the active state also invalidate
 * the scene's passes. Destruction is only requested here; the scene marks and later removes.
 */
#include "engine/core/GameObject.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectHandle.h"
#include "engine/core/Scene.h"

#include <algorithm>

namespace engine {

namespace {
// One counter serves all objects, which is what keeps versions unique across them. The first one
// given out is 1.
uint64_t g_lastComponentsVersion = 0;

uint64_t NextComponentsVersion() { return ++g_lastComponentsVersion; }

uint64_t NextSerial() {
    static uint64_t last = 0;
    return ++last;
}
}  // namespace

uint64_t GameObject::LatestComponentsVersion() { return g_lastComponentsVersion; }

GameObject::GameObject(Scene& scene, std::string name)
    : scene_(&scene), componentsVersion_(NextComponentsVersion()), serial_(NextSerial()), name_(std::move(name)) {
    ObjectHandle::Claim(*this, slot_, slotGeneration_);
}

GameObject::~GameObject() { ObjectHandle::Free(slot_); }

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // The whole subtree's cached state is settled before the first hook runs, so a hook that asks
    // about another object below this one gets the new answer.
    RefreshActiveInHierarchy();
    PropagateActivation();
}

void GameObject::RefreshActiveInHierarchy() {
    const bool active = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    // Every cached value below is right relative to its parent, so an unchanged one ends the walk.
    if (active == activeInHierarchy_) return;
    activeInHierarchy_ = active;
    scene_->InvalidatePasses();
    for (GameObject* child : children_) child->RefreshActiveInHierarchy();
}

void GameObject::ComponentsChanged() {
    componentsVersion_ = NextComponentsVersion();
    scene_->InvalidatePasses();
}

void GameObject::PropagateActivation() {
    // Until the scene is live this delivers nothing, so components can be attached while it is
    // being built without waking.
    if (!scene_->IsLive()) return;
    const bool active = ActiveInHierarchy() && !destroyed_;
    // Index loop: a hook may add components to this object.
    for (size_t i = 0; i < components_.size(); ++i) {
        // The raw pointer survives growth of components_, since only the owning unique_ptrs move.
        Component* c = components_[i].get();
        if (c->destroyed_) continue;
        if (active && !c->awoken_) {
            // Set before the call, like enableNotified_ below: a hook that adds a component
            // re-enters this method, and must not be delivered twice.
            c->awoken_ = true;
            c->Awake();
        }
        // Worked out after Awake, which may have disabled or destroyed the component. A disabled
        // component on an active object thus gets Awake but no OnEnable.
        const bool want = active && c->enabled_ && !c->destroyed_;
        if (want && !c->started_) scene_->startsPending_ = true;
        if (want && !c->enableNotified_) {
            c->enableNotified_ = true;
            c->OnEnable();
        } else if (!want && c->enableNotified_) {
            c->enableNotified_ = false;
            c->OnDisable();
        }
    }
    // Walks a copy, because a hook may re-parent objects and so change children_. Children
    // switched off themselves are skipped, as they stay inactive whatever happens above them.
    const std::vector<GameObject*> children = children_;
    for (GameObject* child : children)
        if (child->activeSelf_) child->PropagateActivation();
}

void GameObject::AnnounceChange() {
    if (changeAnnounced_) return;
    changeAnnounced_ = true;
    scene_->changed_.push_back(this);
}

void GameObject::SetParent(GameObject* parent, bool keepWorld) {
    // Placing an object under itself or a descendant would close a loop, and walks along parent_
    // would never end.
    if (parent == parent_ || parent == this || (parent && parent->IsDescendantOf(*this))) return;
    AnnounceChange();
    // World values are read under the old parent and written back under the new one, before any
    // hook runs.
    const Vec2 worldPos = transform.Position();
    const float worldRot = transform.Rotation();
    const bool wasActive = ActiveInHierarchy();
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    RefreshActiveInHierarchy();
    if (keepWorld) {
        transform.SetPosition(worldPos);
        transform.SetRotation(worldRot);
    }
    if (wasActive != ActiveInHierarchy()) PropagateActivation();
}

GameObject* GameObject::FindChild(const std::string& path) const {
    const size_t slash = path.find('/');
    const std::string head = path.substr(0, slash);
    for (GameObject* child : children_) {
        // Siblings may share a name, so a failed branch does not end the search: for "Arm/Hook",
        // an "Arm" without a "Hook" is passed over and the next "Arm" is tried.
        if (child->destroyed_ || child->name_ != head) continue;
        if (slash == std::string::npos) return child;
        if (GameObject* found = child->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

std::string GameObject::Path() const { return parent_ ? parent_->Path() + "/" + name_ : name_; }

bool GameObject::IsDescendantOf(const GameObject& ancestor) const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (o == &ancestor) return true;
    return false;
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->gameObject_ = this;
    // A type set by ComponentType::Create is kept, so the name it was made under survives; other
    // components are looked up in the registry.
    if (!raw->type_) raw->type_ = ComponentRegistry::Instance().FindFor(*raw);
    components_.push_back(std::move(component));
    ComponentsChanged();
    // Visits all components of the object, but those already up to date get no hook again.
    PropagateActivation();
    return raw;
}

bool GameObject::VisitReceivers(const std::string& method,
                                const std::function<void(Component&, const MethodInfo&)>& receive) {
    bool found = false;
    // As with button bindings, a disabled component still receives; an inactive object does not.
    if (!ActiveInHierarchy() || destroyed_) return false;
    // The size is read anew each round, so a component added by a receiver is visited too if it
    // has the method.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (!c->type_ || c->destroyed_) continue;
        if (const MethodInfo* m = c->type_->FindMethod(method)) {
            found = true;
            receive(*c, *m);
        }
    }
    return found;
}

void GameObject::Destroy(GameObject& object) { object.scene_->MarkForDestroy(object); }

void GameObject::Destroy(Component& component) { component.gameObject().scene_->MarkForDestroy(component); }

}  // namespace engine
