#include "engine/core/ComponentType.h"

namespace engine {

std::unique_ptr<Component> ComponentType::Create() const {
    // Set here, not looked up from the C++ type later: a type registered under several names
    // must keep the name it was made under.
    std::unique_ptr<Component> component = factory_();
    component->type_ = this;
    return component;
}

const FieldInfo* ComponentType::FindField(const std::string& name) const {
    for (const FieldInfo& f : fields_)
        if (f.name == name) return &f;
    return nullptr;
}

const MethodInfo* ComponentType::FindMethod(const std::string& name) const {
    for (const MethodInfo& m : methods_)
        if (m.name == name) return &m;
    return nullptr;
}

void ComponentType::Inherit(const ComponentType& base) {
    fields_.insert(fields_.begin(), base.fields_.begin(), base.fields_.end());
    methods_.insert(methods_.begin(), base.methods_.begin(), base.methods_.end());
}

}  // namespace engine
