/*
 * Owns a scene's objects and drives their lifecycle: creation, deep copy, going live, cached
 * component passes, and destruction in two phases. Destroying only sets flags, and FlushDestroyed
 * later delivers the hooks and frees the memory, so pointers stay usable in between. Changes to
 * what is active or present mark the pass lists stale, and the next pass rebuilds the one it
 * needs. Hooks may call back into the scene, which is why many loops here work on a snapshot or by
 * index.
 */
#include "engine/core/Scene.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldCopy.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <map>

namespace engine {

Scene::~Scene() { DestroyAll(); }

GameObject& Scene::CreateObject(const std::string& name, GameObject* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, name));
    GameObject& o = *objects_.back();
    if (parent) {
        o.parent_ = parent;
        parent->children_.push_back(&o);
        // Needs the parent link set above, since the state in the hierarchy depends on the
        // ancestors.
        o.RefreshActiveInHierarchy();
    }
    return o;
}

namespace {
// Maps each original to its copy, so that references can be redirected once the whole tree exists.
struct CopyPlan {
    std::map<const GameObject*, GameObject*> objects;
    std::map<const Component*, Component*> components;
};
}  // namespace

GameObject& Scene::Instantiate(const GameObject& original, GameObject* parent) {
    // Build the copy with hooks held back (a not-yet-active root), fill every field, then
    // let activation deliver Awake/OnEnable with complete data.
    CopyPlan plan;
    std::vector<std::pair<Component*, Component*>> pairs;
    std::function<GameObject&(const GameObject&, GameObject*)> copyTree = [&](const GameObject& src,
                                                                            GameObject* newParent) -> GameObject& {
        GameObject& dst = CreateObject(src.Name(), newParent);
        dst.tag_ = src.tag_;
        dst.layer_ = src.layer_;
        // Only the root is forced inactive. Descendants keep their own flag, because an inactive
        // ancestor already holds them back.
        dst.activeSelf_ = newParent ? src.activeSelf_ : false;
        dst.RefreshActiveInHierarchy();
        dst.transform.SetLocalPosition(src.transform.LocalPosition());
        dst.transform.SetLocalRotation(src.transform.LocalRotation());
        dst.transform.SetLocalScale(src.transform.LocalScale());
        plan.objects[&src] = &dst;
        for (const auto& c : src.components_) {
            if (c->destroyed_) continue;
            if (!c->type_) {
                Log::Write("Instantiate: component without a registered type skipped on " + src.Path());
                continue;
            }
            std::unique_ptr<Component> copy = c->type_->Create();
            copy->type_ = c->type_;
            copy->enabled_ = c->enabled_;
            copy->gameObject_ = &dst;
            plan.components[c.get()] = copy.get();
            pairs.emplace_back(c.get(), copy.get());
            dst.components_.push_back(std::move(copy));
            dst.ComponentsChanged();
        }
        for (const GameObject* child : src.children_)
            if (!child->destroyed_) copyTree(*child, &dst);
        return dst;
    };
    // The copy is built detached and joins `parent` later. Were it attached from the start and
    // `parent` were the original itself, the loop over the children would reach the new copy and
    // copy it again without end.
    GameObject& root = copyTree(original, nullptr);
    ReferenceRemap remap;
    // A pointer not found in the plan lies outside the copied subtree and is kept, so the copy
    // shares that target with the original.
    remap.object = [&](GameObject* o) -> GameObject* {
        auto it = plan.objects.find(o);
        return it == plan.objects.end() ? o : it->second;
    };
    remap.component = [&](Component* c) -> Component* {
        auto it = plan.components.find(c);
        return it == plan.components.end() ? c : it->second;
    };
    // Runs after the whole tree is copied, because a field may refer to an object or component
    // that comes later in the tree.
    for (auto& [src, dst] : pairs) CopyFields(*src->type_, *src, *dst, remap);
    if (parent) root.SetParent(parent, false);
    // The original's own flag returns only now, with fields and parent in place; a copy of an
    // inactive original stays inactive.
    root.activeSelf_ = original.activeSelf_;
    root.RefreshActiveInHierarchy();
    root.PropagateActivation();
    return root;
}

GameObject* Scene::Find(const std::string& name, bool includeInactive) const {
    for (const auto& o : objects_)
        if (!o->destroyed_ && o->name_ == name && (includeInactive || o->ActiveInHierarchy())) return o.get();
    return nullptr;
}

// Splits off the first name and leaves the rest to FindChild: "Canvas/Dialog/Text" looks for a
// root "Canvas", then "Dialog/Text" below it. When several roots share the name, the next is tried
// if the rest isn't found under one.
GameObject* Scene::FindPath(const std::string& path) const {
    const size_t slash = path.find('/');
    const std::string head = path.substr(0, slash);
    for (const auto& o : objects_) {
        if (o->destroyed_ || o->parent_ || o->name_ != head) continue;
        if (slash == std::string::npos) return o.get();
        if (GameObject* found = o->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

std::vector<GameObject*> Scene::Roots() const {
    std::vector<GameObject*> roots;
    for (const auto& o : objects_)
        if (!o->parent_ && !o->destroyed_) roots.push_back(o.get());
    return roots;
}

void Scene::GoLive() {
    if (live_) return;
    // Set before any activation, since StillActive counts no component as active while the scene
    // isn't live.
    live_ = true;
    // Snapshot: Awake may create objects, which then activate themselves.
    std::vector<GameObject*> roots = Roots();
    for (GameObject* root : roots)
        if (root->activeSelf_) root->PropagateActivation();
}

void Scene::ForEachActiveComponent(const std::function<void(Component&)>& fn) const {
    // The explicit template argument selects the template overload. A plain call with `fn` would
    // pick this same function and recurse forever.
    ForEachActiveComponent<const std::function<void(Component&)>&>(fn);
}

std::shared_ptr<const std::vector<Component*>> Scene::PassList(Component::Hook hook) const {
    PassCache* cache = &passLists_[0];
    for (PassCache& p : passLists_)
        if (p.hook == hook) cache = &p;
    // Nothing relevant has changed since the last build, so passes share the list without walking
    // the objects.
    if (!cache->stale && cache->list) return cache->list;
    // A list still held by a running pass stays as it is; that pass keeps its snapshot.
    if (!cache->list || cache->list.use_count() > 1) cache->list = std::make_shared<std::vector<Component*>>();
    std::vector<Component*>& list = *cache->list;
    list.clear();
    for (const auto& o : objects_) {
        if (o->destroyed_ || !o->ActiveInHierarchy()) continue;
        for (const auto& c : o->components_)
            if (c->enabled_ && !c->destroyed_ && (hook == Component::kAllHooks || (c->hooks_ & hook)))
                list.push_back(c.get());
    }
    cache->stale = false;
    return cache->list;
}

bool Scene::RunPendingStarts() {
    if (!startsPending_) return false;
    // Cleared before the pass, so that a component made ready by some Start can set it again for
    // the next call.
    startsPending_ = false;
    bool ran = false;
    ForEachActiveComponent([&](Component& c) {
        if (c.started_) return;
        // Marked before the call, so a nested run from inside Start can't start the same component
        // twice.
        c.started_ = true;
        ran = true;
        c.Start();
    });
    return ran;
}

void Scene::MarkForDestroy(GameObject& object) {
    if (object.destroyed_) return;
    object.destroyed_ = true;
    pendingDestroy_ = true;
    InvalidatePasses();
    // The whole subtree is flagged with its parent; the early return above ends the walk at parts
    // already flagged.
    for (GameObject* child : object.children_) MarkForDestroy(*child);
}

void Scene::MarkForDestroy(Component& component) {
    if (component.destroyed_) return;
    component.destroyed_ = true;
    pendingDestroy_ = true;
    InvalidatePasses();
}

void Scene::DeliverDestroy(Component& c) {
    if (c.enableNotified_) {
        // Cleared before the hook, so OnDisable isn't delivered a second time if the component
        // comes through here again.
        c.enableNotified_ = false;
        c.OnDisable();
    }
    if (c.awoken_) c.OnDestroy();
    c.StopAllSequences();
}

void Scene::DeliverDestroy(GameObject& object, bool onlyDestroyedComponents) {
    // By index: a hook (an exit report during OnDisable) may create objects or add
    // components, which moves the vectors.
    for (size_t k = 0; k < object.components_.size(); ++k) {
        // Growth of the vector moves only the owning pointers, so this raw pointer stays good
        // while the hooks run.
        Component* c = object.components_[k].get();
        if (!onlyDestroyedComponents || c->destroyed_) DeliverDestroy(*c);
    }
}

void Scene::FlushDestroyed() {
    while (pendingDestroy_) {
        // Reset before the hooks run: a destroy requested by one of them sets it again, and the
        // loop goes round once more.
        pendingDestroy_ = false;
        // Components destroyed on their own. By index: a hook may create objects.
        for (size_t i = 0; i < objects_.size(); ++i) {
            GameObject* o = objects_[i].get();
            if (o->destroyed_) continue;
            DeliverDestroy(*o, true);
            auto& cs = o->components_;
            const auto removed = std::remove_if(cs.begin(), cs.end(), [](const auto& c) { return c->destroyed_; });
            if (removed != cs.end()) {
                cs.erase(removed, cs.end());
                o->ComponentsChanged();
            }
        }
        // Whole objects: hooks first for all, then unlink and free.
        std::vector<GameObject*> doomed;
        for (const auto& o : objects_)
            if (o->destroyed_) doomed.push_back(o.get());
        for (GameObject* o : doomed) DeliverDestroy(*o, false);
        for (GameObject* o : doomed) {
            // Only a surviving parent needs its child list corrected; a doomed one is freed in the
            // same round.
            if (o->parent_ && !o->parent_->destroyed_) {
                auto& siblings = o->parent_->children_;
                siblings.erase(std::remove(siblings.begin(), siblings.end(), o), siblings.end());
            }
        }
        // Must come before the objects are freed, as the test reads through the stored pointers.
        changed_.erase(std::remove_if(changed_.begin(), changed_.end(), [](const GameObject* o) { return o->destroyed_; }),
                       changed_.end());
        objects_.erase(std::remove_if(objects_.begin(), objects_.end(), [](const auto& o) { return o->destroyed_; }),
                       objects_.end());
    }
}

std::vector<GameObject*> Scene::TakeChangedObjects() {
    std::vector<GameObject*> taken;
    taken.swap(changed_);
    // Clearing the flag lets the object's next change be listed again.
    for (GameObject* o : taken) o->changeAnnounced_ = false;
    return taken;
}

void Scene::DestroyAll() {
    // Marking only sets flags and leaves `objects_` as it is, so this loop can walk it directly.
    for (const auto& o : objects_) MarkForDestroy(*o);
    FlushDestroyed();
}

void Scene::MoveRootTo(GameObject& root, Scene& target) {
    // Does nothing for an object with a parent, for a move into the same scene, or, below, for a
    // root this scene doesn't own.
    if (root.parent_ || &target == this) return;
    auto it = std::find_if(objects_.begin(), objects_.end(), [&](const auto& o) { return o.get() == &root; });
    if (it == objects_.end()) return;
    // Move the root and all its descendants, keeping their relative order.
    std::vector<std::unique_ptr<GameObject>> kept, moved;
    // Ownership changes hands but the objects stay at their addresses, so parent, child and handle
    // pointers remain valid.
    for (auto& o : objects_) (o->IsDescendantOf(root) ? moved : kept).push_back(std::move(o));
    objects_ = std::move(kept);
    for (auto& o : moved) {
        o->scene_ = &target;
        // A change not yet taken is the new scene's to report.
        if (o->changeAnnounced_) {
            changed_.erase(std::remove(changed_.begin(), changed_.end(), o.get()), changed_.end());
            target.changed_.push_back(o.get());
        }
        target.objects_.push_back(std::move(o));
    }
    InvalidatePasses();
    target.InvalidatePasses();
    // Arrivals may still be waiting for Start. If none is, the next RunPendingStarts makes one
    // idle pass and returns false.
    target.startsPending_ = true;
    // Destroys requested earlier this frame inside the moved tree happen in its new scene.
    if (pendingDestroy_) target.pendingDestroy_ = true;
}

}  // namespace engine
