/*
 * Null-tolerant helpers to show, query, label and place HUD objects. A null object is skipped
 * silently, while one that lacks the needed Text or RectTransform is logged by name.
 */
#include "game/controls/HudWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game::HudWidgets {

void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetShown(std::initializer_list<engine::GameObject*> objects, bool shown) {
    for (engine::GameObject* object : objects) SetShown(object, shown);
}

// Counts the parents too: a widget that is active itself but sits under a hidden panel is not
// shown.
bool IsShown(const engine::GameObject* object) { return object && object->ActiveInHierarchy(); }

engine::Text* TextOf(engine::GameObject* label) {
    if (!label) return nullptr;
    auto* text = label->GetComponent<engine::Text>();
    if (!text) engine::Log::Write("TouchManagerScript: \"" + label->Name() + "\" carries no Text");
    return text;
}

// Does nothing for a label without a Text; TextOf has already logged it.
void SetLabelText(engine::GameObject* label, const std::string& value) {
    if (engine::Text* text = TextOf(label)) text->SetText(value);
}

void SetAnchoredPosition(engine::GameObject* object, engine::Vec2 position) {
    if (!object) return;
    if (auto* rect = object->GetComponent<engine::RectTransform>())
        rect->anchoredPosition = position;
    else
        engine::Log::Write("TouchManagerScript: \"" + object->Name() + "\" has no RectTransform to place");
}

}  // namespace game::HudWidgets
