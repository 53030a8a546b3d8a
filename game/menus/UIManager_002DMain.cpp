/*
 * Binds the menu's buttons to its actions: play is forwarded to GoToWorldMenu, and the information
 * dialog opens and closes by switching its object on and off.
 */
#include "game/menus/UIManager_002DMain.h"

namespace game {

void UIManager_002DMain::Declare(engine::TypeBuilder<UIManager_002DMain>& t) {
    t.Field("DlgInfo", &UIManager_002DMain::DlgInfo);
    DeclareEarlierMainMenu(t);
    t.Field("BtnInfo", &UIManager_002DMain::BtnInfo)
        .Method("OpenMenuSelectLevelFirst", &UIManager_002DMain::OpenMenuSelectLevelFirst)
        .Method("ShowLoadingScreen", &UIManager_002DMain::ShowLoadingScreen)
        .Method("OpenInfo", &UIManager_002DMain::OpenInfo)
        .Method("CloseInfo", &UIManager_002DMain::CloseInfo);
}

// Opens no level menu itself; it takes the same path as ShowLoadingScreen.
void UIManager_002DMain::OpenMenuSelectLevelFirst() { ShowLoadingScreen(); }

void UIManager_002DMain::ShowLoadingScreen() { GoToWorldMenu(); }

void UIManager_002DMain::OpenInfo() {
    // Without a dialog set in the scene, the press does nothing.
    if (DlgInfo) DlgInfo->SetActive(true);
}

void UIManager_002DMain::CloseInfo() {
    if (DlgInfo) DlgInfo->SetActive(false);
}

}  // namespace game
