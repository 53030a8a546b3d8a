#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vec2.h"

#include <concepts>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class GameObject;

/// What a declared field holds; the scene loader reads each kind from its JSON form.
enum class FieldKind {
    Int,            // int32_t
    Float,          // float
    Bool,           // bool
    String,         // std::string
    Vec2,           // Vec2, JSON [x, y]
    Color,          // Color, JSON "#rrggbb[aa]" or [r, g, b, a]
    IntList,        // std::vector<int>
    FloatList,      // std::vector<float>
    StringList,     // std::vector<std::string>
    Vec2List,       // std::vector<Vec2>
    Object,         // GameObject*, JSON: object path or null
    ObjectList,     // std::vector<GameObject*>
    ComponentRef,   // T* (T a Component), JSON: path of the object that carries it
    ComponentList,  // std::vector<T*>
};

/// One field declared by a component type: name, kind, where it lives and its legal range.
struct FieldInfo {
    std::string name;
    FieldKind kind = FieldKind::Int;
    /// Address of the field inside a component of the declaring type.
    std::function<void*(Component&)> address;
    /// For ComponentRef / ComponentList: the referenced component on an object, or null.
    std::function<Component*(GameObject&)> findComponent;
    /// For ComponentRef / ComponentList: stores a Component* (of the right type) in slot i
    /// (the single field for ComponentRef; the list is resized by the caller).
    std::function<void(void* field, size_t index, Component* value)> storeComponent;
    std::function<Component*(void* field, size_t index)> loadComponent;
    std::function<size_t(void* field)> listSize;
    std::function<void(void* field, size_t size)> resizeList;
    double min = -std::numeric_limits<double>::infinity();
    double max = std::numeric_limits<double>::infinity();
};

/// The argument a bound method receives from a button binding or a host message.
struct MethodArg {
    enum class Kind { None, Int, String } kind = Kind::None;
    int intValue = 0;
    std::string stringValue;
};

/// A public method callable by name: button handlers (no argument or an int) and host
/// receivers (one string).
struct MethodInfo {
    std::string name;
    MethodArg::Kind argKind = MethodArg::Kind::None;
    std::function<void(Component&, const MethodArg&)> invoke;
};

/// A registered component type: its name, a factory and its declared fields and methods.
/// Fields are declared once and serve the scene loader, copying (Instantiate) and tests.
class ComponentType {
public:
    ComponentType(std::string name, std::function<std::unique_ptr<Component>()> factory,
                  std::function<bool(const Component&)> isInstance)
        : name_(std::move(name)), factory_(std::move(factory)), isInstance_(std::move(isInstance)) {}

    const std::string& Name() const { return name_; }
    /// A new component of this type, knowing the name it was made under.
    std::unique_ptr<Component> Create() const;
    /// True if the component is of this type or derived from it.
    bool IsInstance(const Component& c) const { return isInstance_(c); }

    const std::vector<FieldInfo>& Fields() const { return fields_; }
    const FieldInfo* FindField(const std::string& name) const;
    const std::vector<MethodInfo>& Methods() const { return methods_; }
    const MethodInfo* FindMethod(const std::string& name) const;

    void AddField(FieldInfo field) { fields_.push_back(std::move(field)); }
    void AddMethod(MethodInfo method) { methods_.push_back(std::move(method)); }
    /// Fields and methods of a base type are inherited by listing them first.
    void Inherit(const ComponentType& base);

private:
    std::string name_;
    std::function<std::unique_ptr<Component>()> factory_;
    std::function<bool(const Component&)> isInstance_;
    std::vector<FieldInfo> fields_;
    std::vector<MethodInfo> methods_;
};

/// Declares the fields and methods of component class C, bound by member pointer.
template <class C>
class TypeBuilder {
public:
    explicit TypeBuilder(ComponentType& type) : type_(type) {}

    TypeBuilder& Field(const std::string& name, int C::*m, double min = -2147483648.0, double max = 2147483647.0) {
        return Add(name, FieldKind::Int, m, min, max);
    }
    /// An enumeration with int as its underlying type, read and copied as its int value.
    template <class E>
        requires std::is_enum_v<E> && std::same_as<std::underlying_type_t<E>, int>
    TypeBuilder& Field(const std::string& name, E C::*m, double min, double max) {
        return Add(name, FieldKind::Int, m, min, max);
    }
    TypeBuilder& Field(const std::string& name, float C::*m,
                       double min = -std::numeric_limits<float>::max(),
                       double max = std::numeric_limits<float>::max()) {
        return Add(name, FieldKind::Float, m, min, max);
    }
    TypeBuilder& Field(const std::string& name, bool C::*m) { return Add(name, FieldKind::Bool, m); }
    TypeBuilder& Field(const std::string& name, std::string C::*m) { return Add(name, FieldKind::String, m); }
    TypeBuilder& Field(const std::string& name, Vec2 C::*m) { return Add(name, FieldKind::Vec2, m); }
    TypeBuilder& Field(const std::string& name, Color C::*m) { return Add(name, FieldKind::Color, m); }
    TypeBuilder& Field(const std::string& name, std::vector<int> C::*m) { return Add(name, FieldKind::IntList, m); }
    TypeBuilder& Field(const std::string& name, std::vector<float> C::*m) { return Add(name, FieldKind::FloatList, m); }
    TypeBuilder& Field(const std::string& name, std::vector<std::string> C::*m) {
        return Add(name, FieldKind::StringList, m);
    }
    TypeBuilder& Field(const std::string& name, std::vector<Vec2> C::*m) { return Add(name, FieldKind::Vec2List, m); }
    TypeBuilder& Field(const std::string& name, GameObject* C::*m) { return Add(name, FieldKind::Object, m); }
    TypeBuilder& Field(const std::string& name, std::vector<GameObject*> C::*m) {
        return Add(name, FieldKind::ObjectList, m);
    }

    template <class T>
        requires std::derived_from<T, Component>
    TypeBuilder& Field(const std::string& name, T* C::*m) {
        FieldInfo f = Make(name, FieldKind::ComponentRef, m);
        AddComponentAccess<T>(f);
        f.storeComponent = [](void* field, size_t, Component* v) {
            *static_cast<T**>(field) = dynamic_cast<T*>(v);
        };
        f.loadComponent = [](void* field, size_t) -> Component* { return *static_cast<T**>(field); };
        type_.AddField(std::move(f));
        return *this;
    }

    template <class T>
        requires std::derived_from<T, Component>
    TypeBuilder& Field(const std::string& name, std::vector<T*> C::*m) {
        FieldInfo f = Make(name, FieldKind::ComponentList, m);
        AddComponentAccess<T>(f);
        f.storeComponent = [](void* field, size_t i, Component* v) {
            (*static_cast<std::vector<T*>*>(field))[i] = dynamic_cast<T*>(v);
        };
        f.loadComponent = [](void* field, size_t i) -> Component* {
            return (*static_cast<std::vector<T*>*>(field))[i];
        };
        f.listSize = [](void* field) { return static_cast<std::vector<T*>*>(field)->size(); };
        f.resizeList = [](void* field, size_t n) { static_cast<std::vector<T*>*>(field)->resize(n, nullptr); };
        type_.AddField(std::move(f));
        return *this;
    }

    TypeBuilder& Method(const std::string& name, void (C::*fn)()) {
        type_.AddMethod({name, MethodArg::Kind::None,
                         [fn](Component& c, const MethodArg&) { (static_cast<C&>(c).*fn)(); }});
        return *this;
    }
    TypeBuilder& Method(const std::string& name, void (C::*fn)(int)) {
        type_.AddMethod({name, MethodArg::Kind::Int,
                         [fn](Component& c, const MethodArg& a) { (static_cast<C&>(c).*fn)(a.intValue); }});
        return *this;
    }
    TypeBuilder& Method(const std::string& name, void (C::*fn)(const std::string&)) {
        type_.AddMethod({name, MethodArg::Kind::String, [fn](Component& c, const MethodArg& a) {
                             (static_cast<C&>(c).*fn)(a.stringValue);
                         }});
        return *this;
    }

private:
    template <class M>
    FieldInfo Make(const std::string& name, FieldKind kind, M C::*m) {
        FieldInfo f;
        f.name = name;
        f.kind = kind;
        f.address = [m](Component& c) -> void* { return &(static_cast<C&>(c).*m); };
        return f;
    }
    template <class M>
    TypeBuilder& Add(const std::string& name, FieldKind kind, M C::*m,
                     double min = -std::numeric_limits<double>::infinity(),
                     double max = std::numeric_limits<double>::infinity()) {
        FieldInfo f = Make(name, kind, m);
        f.min = min;
        f.max = max;
        type_.AddField(std::move(f));
        return *this;
    }
    template <class T>
    static void AddComponentAccess(FieldInfo& f);

    ComponentType& type_;
};

}  // namespace engine

#include "engine/core/GameObject.h"

template <class C>
template <class T>
void engine::TypeBuilder<C>::AddComponentAccess(FieldInfo& f) {
    f.findComponent = [](GameObject& o) -> Component* { return o.GetComponent<T>(); };
}
