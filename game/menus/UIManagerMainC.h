#pragma once

#include "engine/core/ComponentType.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "game/publisher/Consent.h"
#include "game/publisher/Consent2.h"

namespace game {

/// The current main menu (scene "MenuMain"): play, the music toggle, options with the advert
/// settings form, credits and quit. While a consent form is open, play, options and credits
/// wait for the player's decision.
class UIManagerMainC : public engine::Component {
public:
    engine::GameObject* DlgCredits = nullptr;
    engine::GameObject* DlgOptions = nullptr;
    /// On means music off.
    engine::Toggle* TglMusic = nullptr;
    /// Shown while the music is on.
    engine::Image* TglMusicDefaultImage = nullptr;
    /// The first-run form and the advert settings form.
    Consent* consent = nullptr;
    Consent2* consent2 = nullptr;

    void Start() override;
    /// Offers to continue a level the game died in, once the consent form is answered.
    void Update() override;
    /// The menu is left: the advert service starts now unless it already has.
    void OnDisable() override;

    void BtnPlay();
    void BtnOptions();
    void BtnOptionsClose();
    void BtnOptionsAdsSettings();
    void BtnCredits();
    void BtnCreditsClose();
    void TglMusicPressed();
    void BtnQuit();

    static void Declare(engine::TypeBuilder<UIManagerMainC>& t);

private:
    bool ConsentVisible() const;
    bool resumeOffered_ = false;
};

}  // namespace game
