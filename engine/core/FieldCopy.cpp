/*
 * Copies a component's declared fields one at a time, finding each in source and destination
 * through its FieldInfo. Values and lists of values are assigned, while object and component
 * pointers pass through the caller's remap, which decides what the copy refers to.
 */
#include "engine/core/FieldCopy.h"

#include "engine/core/ComponentType.h"

namespace engine {

namespace {
template <class T>
void CopyAs(void* from, void* to) {
    *static_cast<T*>(to) = *static_cast<T*>(from);
}
}  // namespace

void CopyFields(const ComponentType& type, Component& src, Component& dst, const ReferenceRemap& remap) {
    for (const FieldInfo& f : type.Fields()) {
        void* from = f.address(src);
        void* to = f.address(dst);
        switch (f.kind) {
            // Enumeration fields arrive here too, as TypeBuilder declares them with kind Int and
            // admits only those based on int.
            case FieldKind::Int: CopyAs<int>(from, to); break;
            case FieldKind::Float: CopyAs<float>(from, to); break;
            case FieldKind::Bool: CopyAs<bool>(from, to); break;
            case FieldKind::String: CopyAs<std::string>(from, to); break;
            case FieldKind::Vec2: CopyAs<Vec2>(from, to); break;
            case FieldKind::Color: CopyAs<Color>(from, to); break;
            case FieldKind::IntList: CopyAs<std::vector<int>>(from, to); break;
            case FieldKind::FloatList: CopyAs<std::vector<float>>(from, to); break;
            case FieldKind::StringList: CopyAs<std::vector<std::string>>(from, to); break;
            case FieldKind::Vec2List: CopyAs<std::vector<Vec2>>(from, to); break;
            // Null references go through the remap as well, so both of its functions must accept
            // null.
            case FieldKind::Object:
                *static_cast<GameObject**>(to) = remap.object(*static_cast<GameObject**>(from));
                break;
            case FieldKind::ObjectList: {
                auto& out = *static_cast<std::vector<GameObject*>*>(to);
                out.clear();
                for (GameObject* o : *static_cast<std::vector<GameObject*>*>(from)) out.push_back(remap.object(o));
                break;
            }
            case FieldKind::ComponentRef:
                // storeComponent casts to the field's own type, so a remapped component of another
                // type is stored as null.
                f.storeComponent(to, 0, remap.component(f.loadComponent(from, 0)));
                break;
            case FieldKind::ComponentList: {
                const size_t n = f.listSize(from);
                // Sized first because storeComponent writes into an existing slot. An entry
                // remapped to null keeps its place, so length and order match the source.
                f.resizeList(to, n);
                for (size_t i = 0; i < n; ++i) f.storeComponent(to, i, remap.component(f.loadComponent(from, i)));
                break;
            }
        }
    }
}

}  // namespace engine
