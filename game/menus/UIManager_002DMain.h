#pragma once

#include "engine/ui/Button.h"
#include "game/menus/EarlierMainMenu.h"

namespace game {

/// The earliest main menu: play, an information dialog, music and quit.
class UIManager_002DMain : public EarlierMainMenu {
public:
    engine::GameObject* DlgInfo = nullptr;
    /// The button that opens DlgInfo.
    engine::Button* BtnInfo = nullptr;

    void OpenMenuSelectLevelFirst();
    void ShowLoadingScreen();
    void OpenInfo();
    void CloseInfo();

    static void Declare(engine::TypeBuilder<UIManager_002DMain>& t);
};

}  // namespace game
