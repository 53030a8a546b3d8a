/*
 * Gives the shared level menu its banner, English caption and earlier loading screen. Awake must
 * run BuildMenu first, as it sets the WorldNumber that a level press passes on.
 */
#include "game/menus/UIManagerLevels.h"

#include "engine/core/Engine.h"
#include "game/menus/LevelButtons.h"
#include "game/menus/LoadingScreen.h"
#include "game/publisher/InterstitialAndRating.h"

namespace game {

void UIManagerLevels::Declare(engine::TypeBuilder<UIManagerLevels>& t) {
    // Binds the inherited fields to this class; only the button handlers are added here.
    DeclareLevelMenu(t);
    t.Method("BtnSelectLevel", &UIManagerLevels::BtnSelectLevel)
        .Method("BtnBackPressed", &UIManagerLevels::BtnBackPressed);
}

void UIManagerLevels::Awake() {
    InterstitialAndRating::ShowBanner();
    BuildMenu("Total time: ");
}

void UIManagerLevels::BtnSelectLevel(int levelNumber) {
    LoadingScreen::Show();
    LevelButtons::OpenLevel(WorldNumber, levelNumber);
}

void UIManagerLevels::BtnBackPressed() { engine::Engine::Current().LoadScene("MenuWorlds"); }

}  // namespace game
