/*
 * Drives the first-run consent form from the component's own start-up chain. Awake hides the form,
 * Start reads the stored flag, and Update turns an unconfirmed flag into one delayed check that
 * may show the form. The toggle and confirm handlers pass the choice to ConsentStore, so this
 * class itself only holds the flag read at start and the visible state.
 */
#include "game/publisher/Consent.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/publisher/ConsentStore.h"

namespace game {

void Consent::Declare(engine::TypeBuilder<Consent>& t) {
    t.Field("canvConsent", &Consent::canvConsent)
        .Field("txtInfo", &Consent::txtInfo)
        .Field("consentIsSet", &Consent::consentIsSet)
        .Field("isVisible", &Consent::isVisible)
        .Field("tglPersonalAds", &Consent::tglPersonalAds)
        .Field("tglNonPersonalAds", &Consent::tglNonPersonalAds)
        .Field("testConsentFlag", &Consent::testConsentFlag)
        .Method("ShowConsentForm", &Consent::ShowConsentForm)
        .Method("HideConsentForm", &Consent::HideConsentForm)
        .Method("TglPersonalAds", &Consent::TglPersonalAds)
        .Method("TglNonPersonalAds", &Consent::TglNonPersonalAds)
        .Method("PlayGame", &Consent::PlayGame)
        .Method("BtnLearn", &Consent::BtnLearn)
        .Method("ExitGame", &Consent::ExitGame);
}

void Consent::Awake() { HideConsentForm(); }

void Consent::Start() { TestConsent(); }

// testConsentFlag is cleared before the sequence starts, so one request starts one delayed check
// instead of a new one on each frame.
void Consent::Update() {
    if (!testConsentFlag) return;
    testConsentFlag = false;
    // The delay lets the menu behind settle before the form covers it.
    StartSequence(engine::Sequence().Wait(kCheckDelay).Then([this] { CheckConsentForm(); }));
}

void Consent::TestConsent() {
    consentIsSet = ConsentStore::ConsentIsSet();
    if (consentIsSet != 1) testConsentFlag = true;
}

// Works on the value TestConsent read, not on a fresh read. A stored 2, for example, still
// schedules the check, but matches neither test here, so the form stays as Awake left it.
void Consent::CheckConsentForm() {
    if (consentIsSet == 1) HideConsentForm();
    if (consentIsSet == 0) ShowConsentForm();
}

void Consent::ShowConsentForm() { SetVisible(true); }

void Consent::HideConsentForm() { SetVisible(false); }

void Consent::SetVisible(bool visible) {
    // Set even when no canvas is bound, so readers of isVisible see the requested state.
    isVisible = visible;
    if (canvConsent) canvConsent->gameObject().SetActive(visible);
}

void Consent::TglPersonalAds() { ConsentStore::Choose(tglPersonalAds, tglNonPersonalAds, ConsentStore::kPersonal); }

void Consent::TglNonPersonalAds() {
    ConsentStore::Choose(tglNonPersonalAds, tglPersonalAds, ConsentStore::kNonPersonal);
}

// The non-personal toggle alone decides what is stored: on gives "NonPersonal", off or unbound
// gives "Personal".
void Consent::PlayGame() {
    ConsentStore::Confirm(tglNonPersonalAds, /*firstRun=*/true);
    HideConsentForm();
}

void Consent::BtnLearn() { ConsentStore::OpenPartnersPage(); }

void Consent::ExitGame() { engine::Engine::Current().Quit(); }

}  // namespace game
