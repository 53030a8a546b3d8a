/*
 * Turns the pressed button's number straight into a scene name, so the choice travels in that name
 * alone.
 */
#include "game/menus/UIManager_002DWorlds.h"

#include "engine/core/Engine.h"
#include "game/menus/LoadingScreen.h"

namespace game {

void UIManager_002DWorlds::Declare(engine::TypeBuilder<UIManager_002DWorlds>& t) {
    t.Method("BtnSelectWorld", &UIManager_002DWorlds::BtnSelectWorld)
        .Method("BtnBackPressed", &UIManager_002DWorlds::BtnBackPressed);
}

void UIManager_002DWorlds::BtnSelectWorld(int levelNumber) {
    LoadingScreen::Show();
    // Number 3 gives "MenuWorld3"; a button's number must therefore match an existing scene.
    engine::Engine::Current().LoadScene("MenuWorld" + std::to_string(levelNumber));
}

void UIManager_002DWorlds::BtnBackPressed() { engine::Engine::Current().LoadScene("MenuMain"); }

}  // namespace game
