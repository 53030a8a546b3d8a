#pragma once

#include "engine/core/ComponentType.h"

#include <map>
#include <memory>
#include <string>
#include <typeindex>

namespace engine {

/// Maps component type names (as written in scene files) to their types. Filled by explicit
/// registration lists (the engine's own and the game's), never by static initialisers.
class ComponentRegistry {
public:
    static ComponentRegistry& Instance();

    /// Registers C under `name`; C declares its fields in `static void Declare(TypeBuilder<C>&)`
    /// when it has any. A base registered earlier passes its fields on with `Base`.
    template <class C>
    ComponentType& Register(const std::string& name, const ComponentType* base = nullptr) {
        auto type = std::make_unique<ComponentType>(
            name, [] { return std::unique_ptr<Component>(Component::Make<C>()); },
            [](const Component& c) { return dynamic_cast<const C*>(&c) != nullptr; });
        if (base) type->Inherit(*base);
        TypeBuilder<C> builder(*type);
        if constexpr (requires { C::Declare(builder); }) C::Declare(builder);
        ComponentType& ref = *type;
        byCpp_[std::type_index(typeid(C))] = &ref;
        byName_[name] = std::move(type);
        return ref;
    }
    /// Another name for an already registered type (old names in scene files).
    void Alias(const std::string& alias, const std::string& name);

    const ComponentType* Find(const std::string& name) const;
    template <class C>
    const ComponentType* Find() const {
        auto it = byCpp_.find(std::type_index(typeid(C)));
        return it == byCpp_.end() ? nullptr : it->second;
    }
    const ComponentType* FindFor(const Component& c) const;

private:
    std::map<std::string, std::unique_ptr<ComponentType>> byName_;
    std::map<std::string, const ComponentType*> aliases_;
    std::map<std::type_index, const ComponentType*> byCpp_;
};

}  // namespace engine
