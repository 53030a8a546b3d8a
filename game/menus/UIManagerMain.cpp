/*
 * Adds the options and credits dialogs and the privacy page to the earlier main menu. The dialogs
 * are scene objects switched active or inactive, and a press does nothing when its dialog is not
 * set. Playing is left to the base class through GoToWorldMenu.
 */
#include "game/menus/UIManagerMain.h"

#include "game/publisher/AddressOpener.h"
#include "game/publisher/InterstitialAndRating.h"
#include "game/publisher/PublisherSettings.h"

namespace game {

void UIManagerMain::Declare(engine::TypeBuilder<UIManagerMain>& t) {
    t.Field("IdBanner", &UIManagerMain::IdBanner)
        .Field("DlgCredits", &UIManagerMain::DlgCredits)
        .Field("DlgOptions", &UIManagerMain::DlgOptions);
    // The base class declares its shared entries for this type; the calls around it add only what
    // is new here.
    DeclareEarlierMainMenu(t);
    t.Method("OpenMenuWorlds", &UIManagerMain::OpenMenuWorlds)
        .Method("BtnOptions", &UIManagerMain::BtnOptions)
        .Method("BtnOptionsClose", &UIManagerMain::BtnOptionsClose)
        .Method("BtnCredits", &UIManagerMain::BtnCredits)
        .Method("BtnCreditsClose", &UIManagerMain::BtnCreditsClose)
        .Method("BtnOptionsPrivacy", &UIManagerMain::BtnOptionsPrivacy);
}

void UIManagerMain::Awake() {
    InterstitialAndRating::HideBanner();
    // This override replaces the base Awake, so without the explicit call the base setup would not
    // run.
    EarlierMainMenu::Awake();
}

void UIManagerMain::OpenMenuWorlds() { GoToWorldMenu(); }

void UIManagerMain::BtnOptions() {
    if (DlgOptions) DlgOptions->SetActive(true);
}

void UIManagerMain::BtnOptionsClose() {
    if (DlgOptions) DlgOptions->SetActive(false);
}

void UIManagerMain::BtnCredits() {
    if (DlgCredits) DlgCredits->SetActive(true);
}

void UIManagerMain::BtnCreditsClose() {
    if (DlgCredits) DlgCredits->SetActive(false);
}

// The address is read from the publisher settings at each press.
void UIManagerMain::BtnOptionsPrivacy() { AddressOpener::Open(Singleton<PublisherSettings>::Instance().partnersPage); }

}  // namespace game
