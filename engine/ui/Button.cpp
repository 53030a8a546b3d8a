/*
 * Turns the three press events of a selectable widget into calls: Pressed, Released and Clicked
 * each pass their bindings and callbacks to Fire. The list of hidden methods is shared by all
 * buttons and read only in Awake, so it must be set before the buttons wake.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/ui/MethodBinding.h"

#include <algorithm>

namespace engine {

namespace {
std::vector<std::string> g_hiddenMethods;

// "ObjectPath:Method" or "ObjectPath:Method:3" -> "Method".
std::string MethodOf(const std::string& entry) {
    const size_t first = entry.find(':');
    if (first == std::string::npos) return {};
    const size_t second = entry.find(':', first + 1);
    return entry.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
}
}  // namespace

void Button::HideWhenBoundTo(std::vector<std::string> methods) { g_hiddenMethods = std::move(methods); }

void Button::Awake() {
    // all_of is true for an empty list, so a button without onClick bindings must leave here or it
    // would be hidden.
    if (g_hiddenMethods.empty() || onClick.empty()) return;
    const bool unavailable = std::all_of(onClick.begin(), onClick.end(), [](const std::string& entry) {
        return std::find(g_hiddenMethods.begin(), g_hiddenMethods.end(), MethodOf(entry)) != g_hiddenMethods.end();
    });
    if (unavailable) gameObject().SetActive(false);
}

void Button::Declare(TypeBuilder<Button>& t) {
    DeclareSelectable(t);
    t.Field("onDown", &Button::onDown).Field("onUp", &Button::onUp).Field("onClick", &Button::onClick);
}

void Button::Fire(const std::vector<std::string>& bindings, const std::vector<std::function<void()>>& callbacks,
                  const char* event) {
    MethodBinding::InvokeAll(bindings, std::nullopt, Source(event));
    // Iterating over a copy lets a callback add others without invalidating the loop; those first
    // run at the next event.
    const std::vector<std::function<void()>> snapshot = callbacks;
    for (const auto& callback : snapshot) callback();
}

void Button::Pressed() { Fire(onDown, downCallbacks_, "onDown"); }
void Button::Released() { Fire(onUp, upCallbacks_, "onUp"); }
void Button::Clicked() { Fire(onClick, clickCallbacks_, "onClick"); }

}  // namespace engine
