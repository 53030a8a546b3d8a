/*
 * Climbs to the topmost parent, then scans the whole scene list, where the descendant test rejects
 * objects of the same name in other trees.
 */
#include "game/framework/ObjectLookup.h"

#include "engine/core/Scene.h"

namespace game {

engine::GameObject* ObjectLookup::FindInRootTree(const engine::GameObject& member, const std::string& name) {
    const engine::GameObject* root = &member;
    while (root->Parent()) root = root->Parent();
    for (const auto& object : root->GetScene().Objects())
        if (object->Name() == name && !object->IsDestroyed() && object->IsDescendantOf(*root)) return object.get();
    return nullptr;
}

}  // namespace game
