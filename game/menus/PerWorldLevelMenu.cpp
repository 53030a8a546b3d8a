/*
 * Runs a level menu whose world is fixed by the constructor instead of read from the stored
 * choice. Awake fetches that world's progress and dims the locked buttons. A press goes through
 * BtnSelectLevel to ShowLoadingScreen, which stores the choice, covers the screen and requests the
 * scene.
 */
#include "game/menus/PerWorldLevelMenu.h"

#include "engine/core/Engine.h"
#include "game/level/LevelRecords.h"
#include "game/level/LevelTable.h"
#include "game/menus/LevelButtons.h"
#include "game/menus/LoadingScreen.h"

namespace game {

void PerWorldLevelMenu::Awake() {
    HighestLevelPassed = LevelRecords::HighestLevelPassed(world_);
    LevelButtons::DimLocked(ListOfLevelBtns, HighestLevelPassed);
}

void PerWorldLevelMenu::BtnSelectLevel(int levelNumber) { ShowLoadingScreen(levelNumber); }

void PerWorldLevelMenu::ShowLoadingScreen(int levelNumber) {
    // The world is stored along with the level because this menu's world comes from its
    // constructor, so the stored one may differ.
    LevelRecords::StoreLevelChoice(world_, levelNumber);
    LoadingScreen::Show();
    engine::Engine::Current().LoadScene(LevelTable::SceneName(world_, levelNumber));
}

void PerWorldLevelMenu::BtnBackPressed() { engine::Engine::Current().LoadScene("MenuWorlds"); }

void PerWorldLevelMenu::Declare(engine::TypeBuilder<PerWorldLevelMenu>& t) {
    using T = PerWorldLevelMenu;
    // world_ is not declared as a field, since it is set at construction.
    t.Field("ListOfLevelBtns", &T::ListOfLevelBtns)
        .Field("HighestLevelPassed", &T::HighestLevelPassed, 0, 12)
        .Method("BtnSelectLevel", &T::BtnSelectLevel)
        .Method("ShowLoadingScreen", &T::ShowLoadingScreen)
        .Method("BtnBackPressed", &T::BtnBackPressed);
}

}  // namespace game
