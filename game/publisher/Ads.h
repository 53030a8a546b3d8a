#pragma once

#include "engine/core/ComponentType.h"
#include "game/framework/SceneSingleton.h"

#include <string>

namespace game {

/// The advert-service object of the main menu: lets an interstitial through at most once per
/// 75 s of game time. The host activity shows the adverts themselves. One instance survives
/// scene loads.
class Ads : public SceneSingleton<Ads> {
public:
    static constexpr float kInterstitialPause = 75.0f;  // seconds of scaled game time

    // Ad-network identifiers: settings the app fills in at start-up.
    static inline std::string BannerUnitId;
    static inline std::string InterstitialUnitId;
    /// Game time (scaled seconds since start) of the latest request and let-through.
    static inline float LastInterstitialRequestTime = 0.0f;
    static inline float LastInterstitialShownTime = 0.0f;

    bool testAds = false;
    std::string AdAppId;
    bool initialized = false;
    /// 1 once InitAds has run.
    int InitState = 0;

    static void Declare(engine::TypeBuilder<Ads>& t);

    void Awake() override;

    void InitAds();
    void ShowInterstitial();
    /// Button handlers; requesting and the banner have nothing to do here.
    void BtnShowInterstitial();
    void BtnRequestInterstitial();
    void ShowBanner();
};

}  // namespace game
