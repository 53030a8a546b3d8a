#pragma once

#include "engine/core/ComponentType.h"

#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>

namespace engine {

/// Maps component type names (as written in scene files) to their types. Filled by explicit
/// registration lists (the engine's own and the game's), never by static initialisers.
class ComponentRegistry {
public:
    static ComponentRegistry& Instance();

    /// Registers C under `name`; C declares its fields in `static void Declare(TypeBuilder<C>&)`
    /// when it has any. A base registered earlier passes its fields on with `Base`.
    ///
    /// Registering the same C under the same name again returns the type registered first, so
    /// every registration list may run more than once (tests, tools). A name never changes its
    /// type once taken: live components point at it.
    template <class C>
    ComponentType& Register(const std::string& name, const ComponentType* base = nullptr) {
        return Register<C>(name, [] { return std::make_unique<C>(); }, base);
    }
    /// Registers C under `name`, made by `make`: one C++ type may carry several documented
    /// names that differ only in what it is constructed with (a world number, a host action).
    template <class C, class Make>
        requires std::is_invocable_r_v<std::unique_ptr<C>, Make>
    ComponentType& Register(const std::string& name, Make make, const ComponentType* base = nullptr) {
        if (ComponentType* taken = Taken(name, std::type_index(typeid(C)))) return *taken;
        auto type = std::make_unique<ComponentType>(
            name, [make] { return std::unique_ptr<Component>(make()); },
            [](const Component& c) { return dynamic_cast<const C*>(&c) != nullptr; });
        if (base) type->Inherit(*base);
        TypeBuilder<C> builder(*type);
        if constexpr (requires { C::Declare(builder); }) C::Declare(builder);
        ComponentType& ref = *type;
        // A C++ type under several names answers FindFor with its first one.
        byCpp_.emplace(std::type_index(typeid(C)), &ref);
        cppOf_.emplace(name, std::type_index(typeid(C)));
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
    /// The type already under `name`, or null when the name is free. A name taken by another
    /// C++ type is a programming error: asserted, logged, and the first type kept.
    ComponentType* Taken(const std::string& name, std::type_index cpp);

    std::map<std::string, std::unique_ptr<ComponentType>> byName_;
    std::map<std::string, std::type_index> cppOf_;
    std::map<std::string, const ComponentType*> aliases_;
    std::map<std::type_index, const ComponentType*> byCpp_;
};

}  // namespace engine
