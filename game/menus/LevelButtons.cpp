/*
 * Stateless helpers that the level menus run over their buttons. A button's place in the list
 * gives its level: index 0 is level 1, so null entries are skipped but still hold their place.
 * TrimForWorld shortens the list, and DimLocked asks IsLocked about each index and passes the shut
 * ones to Dim. The marks on a button are found by child position, not by name.
 */
#include "game/menus/LevelButtons.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/GamePrefs.h"
#include "game/level/LevelTable.h"

namespace game {

namespace {
constexpr int kShortWorld = 5;

// Reordering a button's children in the scene changes which one is found. An index past the end
// gives null.
engine::GameObject* Child(const engine::Button& button, size_t index) {
    const auto& children = button.gameObject().Children();
    return index < children.size() ? children[index] : nullptr;
}
}  // namespace

void LevelButtons::TrimForWorld(std::vector<engine::Button*>& buttons, int world, bool hideDropped) {
    // The table starts at world 1, so world 5 is entry 4. With its eleven levels, buttons[11] is
    // the twelfth button.
    const size_t levels = static_cast<size_t>(LevelTable::kLevelsPerWorld[kShortWorld - 1]);
    if (world != kShortWorld || buttons.size() <= levels) return;
    if (hideDropped && buttons[levels]) buttons[levels]->gameObject().SetActive(false);
    // This drops only the pointer. The button object stays in the scene, which is why hiding it is
    // a separate step.
    buttons.erase(buttons.begin() + static_cast<std::ptrdiff_t>(levels));
}

void LevelButtons::Dim(engine::Button& button) {
    if (auto* image = button.gameObject().GetComponent<engine::Image>()) image->color.a = 0.5f;
    button.interactable = false;
    // A dimmed tile alone lets the menu's backdrop and its number show through; the scene's
    // lock cover, when it has one, says plainly that the level is shut.
    if (engine::GameObject* cover = button.gameObject().FindChild(kLockCover)) cover->SetActive(true);
}

void LevelButtons::HideMarks(engine::Button& button) {
    // Only the image component is switched off; the child object itself stays active.
    if (engine::GameObject* mark = Child(button, 0))
        if (auto* image = mark->GetComponent<engine::Image>()) image->SetEnabled(false);
    if (engine::Text* time = TimeText(button)) time->SetEnabled(false);
}

engine::Text* LevelButtons::TimeText(engine::Button& button) {
    engine::GameObject* child = Child(button, 1);
    return child ? child->GetComponent<engine::Text>() : nullptr;
}

void LevelButtons::DimLocked(const std::vector<engine::Button*>& buttons, int highestPassed) {
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i] && IsLocked(static_cast<int>(i), highestPassed)) Dim(*buttons[i]);
}

void LevelButtons::OpenLevel(int world, int level) {
    // Stored before the load is requested, so the number is already in place when the scene
    // arrives.
    GamePrefs::SetInt("LevelNumber", level);
    engine::Engine::Current().LoadScene(LevelTable::SceneName(world, level));
}

}  // namespace game
