/*
 * Lets the player revisit the stored consent choice through a form that starts hidden. The toggles
 * are loaded from ConsentStore at creation and again at each opening, while a press writes
 * straight back to the store. Confirming stores what the toggles show and closes the form, without
 * touching the first-run flag.
 */
#include "game/publisher/Consent2.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Toggle.h"
#include "game/publisher/ConsentStore.h"

namespace game {

void Consent2::Declare(engine::TypeBuilder<Consent2>& t) {
    t.Field("canvConsent2", &Consent2::canvConsent2)
        .Field("tglPersonalAds", &Consent2::tglPersonalAds)
        .Field("tglNonPersonalAds", &Consent2::tglNonPersonalAds)
        .Field("consentAdType", &Consent2::consentAdType)
        .Field("isVisible", &Consent2::isVisible)
        .Method("InitTgls", &Consent2::InitTgls)
        .Method("ShowConsentForm", &Consent2::ShowConsentForm)
        .Method("HideConsentForm", &Consent2::HideConsentForm)
        .Method("TglPersonalAds", &Consent2::TglPersonalAds)
        .Method("TglNonPersonalAds", &Consent2::TglNonPersonalAds)
        .Method("BtnOk", &Consent2::BtnOk)
        .Method("BtnLearn", &Consent2::BtnLearn);
}

void Consent2::Awake() {
    HideConsentForm();
    InitTgls();
}

// consentAdType is refreshed only here; a toggle press changes the store but not this copy, which
// catches up at the next opening.
void Consent2::InitTgls() { consentAdType = ConsentStore::ShowStored(tglPersonalAds, tglNonPersonalAds); }

// The toggles are set before the canvas is activated, so the form appears with the stored choice
// already on it.
void Consent2::ShowConsentForm() {
    InitTgls();
    SetVisible(true);
}

void Consent2::HideConsentForm() { SetVisible(false); }

void Consent2::SetVisible(bool visible) {
    isVisible = visible;
    if (canvConsent2) canvConsent2->gameObject().SetActive(visible);
}

void Consent2::TglPersonalAds() { ConsentStore::Choose(tglPersonalAds, tglNonPersonalAds, ConsentStore::kPersonal); }

void Consent2::TglNonPersonalAds() {
    ConsentStore::Choose(tglNonPersonalAds, tglPersonalAds, ConsentStore::kNonPersonal);
}

// With firstRun false, only the type and its date are written and saved.
void Consent2::BtnOk() {
    ConsentStore::Confirm(tglNonPersonalAds, /*firstRun=*/false);
    HideConsentForm();
}

void Consent2::BtnLearn() { ConsentStore::OpenPartnersPage(); }

}  // namespace game
