/*
 * Keeps one process-wide table of component types, found by name, by alias or by C++ type.
 */
#include "engine/core/ComponentRegistry.h"

#include "engine/core/Log.h"


namespace engine {

ComponentRegistry& ComponentRegistry::Instance() {
    static ComponentRegistry registry;
    return registry;
}

ComponentType* ComponentRegistry::Taken(const std::string& name, std::type_index cpp) {
    auto it = byName_.find(name);
    if (it == byName_.end()) return nullptr;
    // Register fills both maps together, so `at` finds each name that is in byName_.
    if (cppOf_.at(name) != cpp) {
        Log::Write("ComponentRegistry: \"" + name + "\" is already registered for another type; kept as it was");
    }
    return it->second.get();
}

void ComponentRegistry::Alias(const std::string& alias, const std::string& name) {
    // The alias is resolved now, so the type must be registered first; an unknown name adds
    // nothing.
    if (const ComponentType* t = Find(name)) aliases_[alias] = t;
}

const ComponentType* ComponentRegistry::Find(const std::string& name) const {
    // A registered name wins over an equal alias.
    if (auto it = byName_.find(name); it != byName_.end()) return it->second.get();
    if (auto it = aliases_.find(name); it != aliases_.end()) return it->second;
    return nullptr;
}

const ComponentType* ComponentRegistry::FindFor(const Component& c) const {
    // Matches the object's exact dynamic type; a base's registration does not count.
    auto it = byCpp_.find(std::type_index(typeid(c)));
    return it == byCpp_.end() ? nullptr : it->second;
}

}  // namespace engine
