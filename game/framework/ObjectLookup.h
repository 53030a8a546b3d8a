#pragma once

#include <string>

namespace engine {
class GameObject;
}

namespace game {

/// Finding scene objects by name where a plain first-match search would be unsafe.
class ObjectLookup {
public:
    /// The first object named `name` (inactive ones too, in creation order) in the tree of
    /// `member`'s root object; null when there is none. A component that keeps its object
    /// across scene loads keeps the whole root tree, so only such objects stay valid for it.
    static engine::GameObject* FindInRootTree(const engine::GameObject& member, const std::string& name);
};

}  // namespace game
