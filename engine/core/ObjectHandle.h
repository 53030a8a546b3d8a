#pragma once

#include <cstdint>

namespace engine {

class GameObject;

/// A reference to a scene object that can tell when the object is gone: destroyed, freed at
/// the end of its frame, or replaced by a new object that happens to get the same memory.
/// Holders that keep an object across frames (a finger on a widget, a camera's target) use it
/// instead of a bare pointer. Every object owns a slot of one table for its lifetime; a slot
/// that is freed and handed to a newer object gets a new generation, so Get() is one lookup.
class ObjectHandle {
public:
    ObjectHandle() = default;
    explicit ObjectHandle(GameObject* object);

    /// The object while it is still in one of the current engine's scenes and not being
    /// destroyed; null otherwise.
    GameObject* Get() const;
    /// Whether this handle was made for that pointer (no access through it).
    bool RefersTo(const GameObject* object) const { return object == object_; }
    /// The table slot the object held (a freed slot goes to the next object made).
    uint32_t Slot() const { return slot_; }

private:
    friend class GameObject;
    /// A slot for a new object, and its generation; a freed one is reused first.
    static void Claim(GameObject& object, uint32_t& slot, uint32_t& generation);
    /// The object is being freed: its slot's generation moves on, and the slot is reusable.
    static void Free(uint32_t slot);

    GameObject* object_ = nullptr;
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace engine
