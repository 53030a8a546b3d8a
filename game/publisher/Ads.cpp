/*
 * Keeps the advert object alive across scenes and records when interstitials are requested and let
 * through.
 */
#include "game/publisher/Ads.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace game {

void Ads::Declare(engine::TypeBuilder<Ads>& t) {
    t.Field("testAds", &Ads::testAds)
        .Field("AdAppId", &Ads::AdAppId)
        .Method("InitAds", &Ads::InitAds)
        .Method("ShowInterstitial", &Ads::ShowInterstitial)
        .Method("BtnShowInterstitial", &Ads::BtnShowInterstitial)
        .Method("BtnRequestInterstitial", &Ads::BtnRequestInterstitial)
        .Method("ShowBanner", &Ads::ShowBanner);
}

void Ads::Awake() {
    if (ClaimInstance()) engine::Engine::Current().DontDestroyOnLoad(gameObject());
}

void Ads::InitAds() {
    initialized = true;
    InitState = 1;
}

void Ads::ShowInterstitial() {
    const auto now = static_cast<float>(engine::Time::time());
    LastInterstitialRequestTime = now;
    // Each request is noted, but only one let through restarts the pause. Counting from 0, a
    // request at 60 s changes nothing, one at 80 s passes, and the next must come after 155 s.
    if (now - LastInterstitialShownTime > kInterstitialPause) LastInterstitialShownTime = now;
}

void Ads::BtnShowInterstitial() { ShowInterstitial(); }
void Ads::BtnRequestInterstitial() {}
void Ads::ShowBanner() {}

}  // namespace game
