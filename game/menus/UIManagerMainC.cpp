/*
 * Runs the current main menu around its consent forms. Start brings the music and its toggle into
 * line with the stored switch. Update waits until no form is visible, then lets ResumeOffer ask
 * about an interrupted level. While a form shows, play, options and credits ignore presses. Ads
 * not yet initialized are started when the menu is disabled.
 */
#include "game/menus/UIManagerMainC.h"

#include "engine/core/Engine.h"
#include "game/audio/JukeboxC.h"
#include "game/audio/MusicSwitch.h"
#include "game/menus/LoadingScreenC.h"
#include "game/menus/MainMenuMusic.h"
#include "game/menus/ResumeOffer.h"
#include "game/publisher/Ads.h"

namespace game {

void UIManagerMainC::Declare(engine::TypeBuilder<UIManagerMainC>& t) {
    t.Field("DlgCredits", &UIManagerMainC::DlgCredits)
        .Field("DlgOptions", &UIManagerMainC::DlgOptions)
        .Field("TglMusic", &UIManagerMainC::TglMusic)
        .Field("TglMusicDefaultImage", &UIManagerMainC::TglMusicDefaultImage)
        .Field("consent", &UIManagerMainC::consent)
        .Field("consent2", &UIManagerMainC::consent2)
        .Method("BtnPlay", &UIManagerMainC::BtnPlay)
        .Method("BtnOptions", &UIManagerMainC::BtnOptions)
        .Method("BtnOptionsClose", &UIManagerMainC::BtnOptionsClose)
        .Method("BtnOptionsAdsSettings", &UIManagerMainC::BtnOptionsAdsSettings)
        .Method("BtnCredits", &UIManagerMainC::BtnCredits)
        .Method("BtnCreditsClose", &UIManagerMainC::BtnCreditsClose)
        .Method("TglMusicPressed", &UIManagerMainC::TglMusicPressed)
        .Method("BtnQuit", &UIManagerMainC::BtnQuit);
}

// At Start, not Awake: the jukebox may come later in the scene and must exist to be played.
void UIManagerMainC::Start() {
    // Only an exact 1 counts as on here; the earlier menus take anything but 0.
    MainMenuMusic<JukeboxC>::Apply(MusicSwitch::MusicOn() == 1, TglMusic, TglMusicDefaultImage);
}

void UIManagerMainC::Update() {
    // Checked every frame, so the offer follows in the first update without a visible form and
    // does not appear over one.
    if (resumeOffered_ || ConsentVisible()) return;
    // The flag is per menu object and is set whether or not an offer comes of it, so the recorder
    // is asked once per menu.
    resumeOffered_ = true;
    ResumeOffer::OfferIfInterrupted();
}

void UIManagerMainC::OnDisable() {
    // Ads that are already initialized are left alone, so returning to the menu and leaving again
    // does not start them twice.
    if (Ads* ads = Ads::Instance(); ads && Ads::InstanceExists() && !ads->initialized) ads->InitAds();
}

bool UIManagerMainC::ConsentVisible() const {
    // A form that is not set counts as not visible, so a scene without forms blocks nothing.
    return (consent && consent->isVisible) || (consent2 && consent2->isVisible);
}

void UIManagerMainC::BtnPlay() {
    if (ConsentVisible()) return;
    LoadingScreenC::Show();
    engine::Engine::Current().LoadScene("MenuWorlds");
}

void UIManagerMainC::BtnOptions() {
    if (!ConsentVisible() && DlgOptions) DlgOptions->SetActive(true);
}

void UIManagerMainC::BtnOptionsClose() {
    // Closing does not ask about consent, so the dialog can be shut even while a form is showing.
    if (DlgOptions) DlgOptions->SetActive(false);
}

void UIManagerMainC::BtnOptionsAdsSettings() {
    // This is the second of the two forms ConsentVisible looks at, so the menu buttons wait while
    // it is visible.
    if (consent2) consent2->ShowConsentForm();
}

void UIManagerMainC::BtnCredits() {
    if (!ConsentVisible() && DlgCredits) DlgCredits->SetActive(true);
}

void UIManagerMainC::BtnCreditsClose() {
    if (DlgCredits) DlgCredits->SetActive(false);
}

void UIManagerMainC::TglMusicPressed() { MainMenuMusic<JukeboxC>::Toggled(TglMusic, TglMusicDefaultImage); }

void UIManagerMainC::BtnQuit() { engine::Engine::Current().Quit(); }

}  // namespace game
