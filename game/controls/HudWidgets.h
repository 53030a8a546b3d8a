#pragma once

#include "engine/core/Vec2.h"

#include <initializer_list>
#include <string>

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

/// The small widget chores every part of the HUD shares: widgets are scene objects (shown =
/// active), labels carry an engine::Text, and a missing piece is logged, never fatal.
namespace HudWidgets {

void SetShown(engine::GameObject* object, bool shown);
void SetShown(std::initializer_list<engine::GameObject*> objects, bool shown);
bool IsShown(const engine::GameObject* object);
/// The label's Text, or null (logged) when it carries none.
engine::Text* TextOf(engine::GameObject* label);
void SetLabelText(engine::GameObject* label, const std::string& value);
void SetAnchoredPosition(engine::GameObject* object, engine::Vec2 position);

}  // namespace HudWidgets

}  // namespace game
