#pragma once

#include "game/menus/EarlierMainMenu.h"

#include <string>

namespace game {

/// The earlier main menu: options with the privacy page, credits, music, quit.
class UIManagerMain : public EarlierMainMenu {
public:
    /// Ad-unit identifier of the banner; a setting nothing here reads.
    std::string IdBanner;
    engine::GameObject* DlgCredits = nullptr;
    engine::GameObject* DlgOptions = nullptr;

    void Awake() override;

    void OpenMenuWorlds();
    void BtnOptions();
    void BtnOptionsClose();
    void BtnCredits();
    void BtnCreditsClose();
    /// Opens the ad network's page on how its partners use data.
    void BtnOptionsPrivacy();

    static void Declare(engine::TypeBuilder<UIManagerMain>& t);
};

}  // namespace game
