#pragma once

#include "engine/core/ComponentType.h"

#include <string>

namespace engine {
class Canvas;
class Toggle;
}  // namespace engine

namespace game {

/// The advertising-settings form of the main menu's options: shows the stored consent choice
/// when opened and lets the player change it. Confirming it never writes "ConsentIsSet", so a
/// player who never confirmed the first-run form still sees that form at the next start.
class Consent2 : public engine::Component {
public:
    engine::Canvas* canvConsent2 = nullptr;
    engine::Toggle* tglPersonalAds = nullptr;
    engine::Toggle* tglNonPersonalAds = nullptr;
    /// The stored choice as last read.
    std::string consentAdType;
    bool isVisible = false;

    void Awake() override;

    /// The toggles follow the stored choice; an unknown stored value leaves them as they are.
    void InitTgls();
    /// Opened by the options' advertising-settings button.
    void ShowConsentForm();
    void HideConsentForm();
    void TglPersonalAds();
    void TglNonPersonalAds();
    /// Confirm: stores the choice and its date, then hides the form.
    void BtnOk();
    void BtnLearn();

    static void Declare(engine::TypeBuilder<Consent2>& t);

private:
    void SetVisible(bool visible);
};

}  // namespace game
