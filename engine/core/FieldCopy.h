#pragma once

#include <functional>

namespace engine {

class Component;
class ComponentType;
class GameObject;

/// Maps a reference found in a copied component to what the copy should refer to.
struct ReferenceRemap {
    std::function<GameObject*(GameObject*)> object;
    std::function<Component*(Component*)> component;
};

/// Copies every declared field of `type` from `src` to `dst` (same type), remapping
/// object and component references.
void CopyFields(const ComponentType& type, Component& src, Component& dst, const ReferenceRemap& remap);

}  // namespace engine
