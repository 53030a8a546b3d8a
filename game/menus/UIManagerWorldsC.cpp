/*
 * Hides the loading screen when the menu awakens and shows it again before each scene change,
 * whichever button was pressed.
 */
#include "game/menus/UIManagerWorldsC.h"

#include "engine/core/Engine.h"
#include "game/framework/GamePrefs.h"
#include "game/menus/LoadingScreenC.h"

namespace game {

void UIManagerWorldsC::Declare(engine::TypeBuilder<UIManagerWorldsC>& t) {
    t.Method("BtnWorld", &UIManagerWorldsC::BtnWorld).Method("BtnBack", &UIManagerWorldsC::BtnBack);
}

void UIManagerWorldsC::Awake() { LoadingScreenC::Hide(); }

void UIManagerWorldsC::BtnWorld(int world) {
    LoadingScreenC::Show();
    // The scene name is the same for each world, so this stored number is what carries the choice.
    GamePrefs::SetInt("WorldNumber", world);
    engine::Engine::Current().LoadScene("MenuLevels");
}

void UIManagerWorldsC::BtnBack() {
    LoadingScreenC::Show();
    engine::Engine::Current().LoadScene("MenuMain");
}

}  // namespace game
