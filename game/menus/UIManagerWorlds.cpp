/*
 * Stores the chosen world and opens the level menu, or goes back to the main menu.
 */
#include "game/menus/UIManagerWorlds.h"

#include "engine/core/Engine.h"
#include "game/framework/GamePrefs.h"
#include "game/menus/LoadingScreen.h"
#include "game/publisher/InterstitialAndRating.h"

namespace game {

void UIManagerWorlds::Declare(engine::TypeBuilder<UIManagerWorlds>& t) {
    t.Method("BtnSelectWorld", &UIManagerWorlds::BtnSelectWorld)
        .Method("BtnBackPressed", &UIManagerWorlds::BtnBackPressed);
}

void UIManagerWorlds::Awake() { InterstitialAndRating::ShowBanner(); }

void UIManagerWorlds::BtnSelectWorld(int worldNumber) {
    LoadingScreen::Show();
    // Written before the scene change, because the scene name does not carry the world: buttons 1
    // and 3 both open "MenuLevels".
    GamePrefs::SetInt("WorldNumber", worldNumber);
    engine::Engine::Current().LoadScene("MenuLevels");
}

void UIManagerWorlds::BtnBackPressed() { engine::Engine::Current().LoadScene("MenuMain"); }

}  // namespace game
