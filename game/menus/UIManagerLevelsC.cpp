/*
 * Gives the shared level menu its translated caption and the current loading screen. Awake hides
 * that screen and builds the menu; a level press raises it again before requesting the scene.
 */
#include "game/menus/UIManagerLevelsC.h"

#include "engine/core/Engine.h"
#include "game/framework/UiText.h"
#include "game/menus/LevelButtons.h"
#include "game/menus/LoadingScreenC.h"

namespace game {

void UIManagerLevelsC::Declare(engine::TypeBuilder<UIManagerLevelsC>& t) {
    DeclareLevelMenu(t);
    t.Method("BtnLevel", &UIManagerLevelsC::BtnLevel).Method("BtnBack", &UIManagerLevelsC::BtnBack);
}

void UIManagerLevelsC::Awake() {
    LoadingScreenC::Hide();
    // The caption is looked up first, and BuildMenu puts the total straight after it.
    BuildMenu(UiText::Get("总时间: "));
}

void UIManagerLevelsC::OnDisable() { LoadingScreenC::Hide(); }

void UIManagerLevelsC::BtnLevel(int level) {
    LoadingScreenC::Show();
    LevelButtons::OpenLevel(WorldNumber, level);
}

void UIManagerLevelsC::BtnBack() { engine::Engine::Current().LoadScene("MenuWorlds"); }

}  // namespace game
