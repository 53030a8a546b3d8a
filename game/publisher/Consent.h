#pragma once

#include "engine/core/ComponentType.h"

namespace engine {
class Canvas;
class Text;
class Toggle;
}  // namespace engine

namespace game {

/// The first-run advert-consent form: shows by itself, 0.3 s after its scene starts, until the
/// player has confirmed a choice once ("ConsentIsSet" = 1). The main menu ignores its play,
/// options and credits buttons while isVisible holds.
class Consent : public engine::Component {
public:
    /// The form; shown and hidden by activating its object.
    engine::Canvas* canvConsent = nullptr;
    /// The information text; not changed by code.
    engine::Text* txtInfo = nullptr;
    /// "ConsentIsSet" as read at start.
    int consentIsSet = 0;
    bool isVisible = false;
    engine::Toggle* tglPersonalAds = nullptr;
    engine::Toggle* tglNonPersonalAds = nullptr;
    /// The deferred check is due.
    bool testConsentFlag = false;

    void Awake() override;
    void Start() override;
    void Update() override;

    void TestConsent();
    /// 1 hides the form, 0 shows it, any other value leaves it as it is.
    void CheckConsentForm();
    void ShowConsentForm();
    void HideConsentForm();
    /// The toggles: store their choice at once.
    void TglPersonalAds();
    void TglNonPersonalAds();
    /// Confirm: stores the choice, its date and "ConsentIsSet", then hides the form.
    void PlayGame();
    void BtnLearn();
    void ExitGame();

    static constexpr float kCheckDelay = 0.3f;  // scaled seconds

    static void Declare(engine::TypeBuilder<Consent>& t);

private:
    void SetVisible(bool visible);
};

}  // namespace game
