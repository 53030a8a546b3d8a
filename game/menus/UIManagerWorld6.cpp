/*
 * Sets the menu up once, when it awakens: the stored world and its highest passed level decide
 * which buttons stay in the list and which are dimmed.
 */
#include "game/menus/UIManagerWorld6.h"

#include "engine/core/Engine.h"
#include "game/level/LevelRecords.h"
#include "game/menus/LevelButtons.h"
#include "game/menus/LoadingScreen.h"

namespace game {

void UIManagerWorld6::Declare(engine::TypeBuilder<UIManagerWorld6>& t) {
    t.Field("ListOfLevelBtns", &UIManagerWorld6::ListOfLevelBtns)
        .Field("WorldNumber", &UIManagerWorld6::WorldNumber, 1, 9)
        .Field("HighestLevelPassed", &UIManagerWorld6::HighestLevelPassed, 0, 12)
        .Method("BtnSelectLevel", &UIManagerWorld6::BtnSelectLevel)
        .Method("BtnBackPressed", &UIManagerWorld6::BtnBackPressed);
}

void UIManagerWorld6::Awake() {
    WorldNumber = LevelRecords::StoredWorldNumber();
    // The world has to be read first, since the record is looked up for it; both values replace
    // what the scene had set.
    HighestLevelPassed = LevelRecords::HighestLevelPassed(WorldNumber);
    // The twelfth button leaves the list but stays on screen, as this menu always did.
    LevelButtons::TrimForWorld(ListOfLevelBtns, WorldNumber, false);
    // Works on the list as the trim left it, so the order of these two calls matters.
    LevelButtons::DimLocked(ListOfLevelBtns, HighestLevelPassed);
}

void UIManagerWorld6::BtnSelectLevel(int levelNumber) {
    LoadingScreen::Show();
    LevelButtons::OpenLevel(WorldNumber, levelNumber);
}

void UIManagerWorld6::BtnBackPressed() { engine::Engine::Current().LoadScene("MenuWorlds"); }

}  // namespace game
