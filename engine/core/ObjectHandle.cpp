#include "engine/core/ObjectHandle.h"

#include "engine/core/Engine.h"

#include <vector>

namespace engine {

namespace {
struct SlotTable {
    struct Entry {
        GameObject* object = nullptr;
        uint32_t generation = 0;  // odd while an object holds the slot, even while it is free
    };
    std::vector<Entry> entries;
    std::vector<uint32_t> free;  // last freed first
};

SlotTable& Slots() {
    // Never destroyed: objects of a static scene may be freed after any other static.
    static SlotTable* table = new SlotTable;
    return *table;
}
}  // namespace

void ObjectHandle::Claim(GameObject& object, uint32_t& slot, uint32_t& generation) {
    SlotTable& t = Slots();
    if (t.free.empty()) {
        slot = static_cast<uint32_t>(t.entries.size());
        t.entries.emplace_back();
    } else {
        slot = t.free.back();
        t.free.pop_back();
    }
    SlotTable::Entry& e = t.entries[slot];
    e.object = &object;
    generation = ++e.generation;
}

void ObjectHandle::Free(uint32_t slot) {
    SlotTable& t = Slots();
    SlotTable::Entry& e = t.entries[slot];
    e.object = nullptr;
    ++e.generation;
    t.free.push_back(slot);
}

ObjectHandle::ObjectHandle(GameObject* object)
    : object_(object), slot_(object ? object->slot_ : 0), generation_(object ? object->slotGeneration_ : 0) {}

GameObject* ObjectHandle::Get() const {
    if (!object_ || !Engine::HasCurrent()) return nullptr;
    const SlotTable::Entry& e = Slots().entries[slot_];
    // A freed slot, or one handed to a newer object, has moved on to another generation.
    if (e.generation != generation_ || e.object->IsDestroyed()) return nullptr;
    Engine& engine = Engine::Current();
    const Scene* scene = &e.object->GetScene();
    return scene == &engine.ActiveScene() || scene == &engine.PersistentScene() ? e.object : nullptr;
}

}  // namespace engine
