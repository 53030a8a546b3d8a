#include "engine/ui/Button.h"

#include "engine/ui/MethodBinding.h"

namespace engine {

void Button::Declare(TypeBuilder<Button>& t) {
    DeclareSelectable(t);
    t.Field("onDown", &Button::onDown).Field("onUp", &Button::onUp).Field("onClick", &Button::onClick);
}

void Button::Fire(const std::vector<std::string>& bindings, const std::vector<std::function<void()>>& callbacks,
                  const char* event) {
    MethodBinding::InvokeAll(bindings, std::nullopt, Source(event));
    const std::vector<std::function<void()>> snapshot = callbacks;
    for (const auto& callback : snapshot) callback();
}

void Button::Pressed() { Fire(onDown, downCallbacks_, "onDown"); }
void Button::Released() { Fire(onUp, upCallbacks_, "onUp"); }
void Button::Clicked() { Fire(onClick, clickCallbacks_, "onClick"); }

}  // namespace engine
