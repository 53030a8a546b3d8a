#pragma once

#include <cstdint>

namespace engine {

class GameObject;

/// A reference to a scene object that can tell when the object is gone: destroyed, freed at
/// the end of its frame, or replaced by a new object that happens to get the same memory.
/// Holders that keep an object across frames (a finger on a widget, a camera's target) use it
/// instead of a bare pointer.
class ObjectHandle {
public:
    ObjectHandle() = default;
    explicit ObjectHandle(GameObject* object);

    /// The object while it is still in one of the current engine's scenes and not being
    /// destroyed; null otherwise.
    GameObject* Get() const;
    /// Whether this handle was made for that pointer (no access through it).
    bool RefersTo(const GameObject* object) const { return object == object_; }

private:
    GameObject* object_ = nullptr;
    uint64_t serial_ = 0;
};

}  // namespace engine
