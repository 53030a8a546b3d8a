#include "game/publisher/InterstitialAndRating.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/framework/GamePrefs.h"
#include "game/framework/ObjectLookup.h"
#include "game/publisher/AddressOpener.h"

namespace game {

namespace {
const char* const kRatedKey = "PlayerHasRated";
}

void InterstitialAndRating::Declare(engine::TypeBuilder<InterstitialAndRating>& t) {
    t.Method("BtnNotnowPressed", &InterstitialAndRating::BtnNotnowPressed)
        .Method("BtnRatePressed", &InterstitialAndRating::BtnRatePressed);
}

void InterstitialAndRating::Awake() {
    // Only a prompt in this object's tree survives scene loads with it.
    RatingScreenImage = ObjectLookup::FindInRootTree(gameObject(), "ImgRatingScreen");
    if (!ClaimInstance()) return;
    if (!RatingScreenImage)
        engine::Log::Write("InterstitialAndRating: no \"ImgRatingScreen\" in the tree of \"" + gameObject().Name() +
                           "\"; the rating prompt cannot show");
    engine::Engine::Current().DontDestroyOnLoad(gameObject());
    SetPromptVisible(false);
    PlayerHasPressedRateButton = GamePrefs::GetInt(kRatedKey, 0);
}

void InterstitialAndRating::ShowBanner() {}
void InterstitialAndRating::HideBanner() {}

void InterstitialAndRating::ShowInterstitialOrRatingScreen(int id) {
    if (!InstanceExists()) return;
    if (id == 1) {
        InterstitialShownInThisLoop1 = IsDue(InterstitialCounter1, InterstitialPoppingFrequency1);
        ++InterstitialCounter1;
    } else if (id == 2) {
        InterstitialShownInThisLoop2 = IsDue(InterstitialCounter2, InterstitialPoppingFrequency2);
        ++InterstitialCounter2;
        if (PlayerHasPressedRateButton != 0) return;
        // A loop that had an interstitial never also asks for a rating.
        if (!InterstitialShownInThisLoop2 && IsDue(RateCounter2, RatePoppingFrequency2)) SetPromptVisible(true);
        ++RateCounter2;
    }
}

void InterstitialAndRating::ShowInterstitial(int id) {
    if (id == 2) {
        ++InterstitialCounter2;
        if (InterstitialCounter2 > 12) InterstitialPoppingFrequency2 = 6;
    } else if (id == 1) {
        ++InterstitialCounter1;
    }
}

void InterstitialAndRating::ShowRatingScreen(int id) {
    if (PlayerHasPressedRateButton != 0 || !InstanceExists()) return;
    if (id == 1) {
        if (IsDue(RateCounter1, RatePoppingFrequency1)) SetPromptVisible(true);
        ++RateCounter1;
    } else if (id == 2) {
        if (IsDue(RateCounter2, RatePoppingFrequency2) && !InterstitialShownInThisLoop2) SetPromptVisible(true);
        ++RateCounter2;
    }
}

void InterstitialAndRating::HideRatingScreen() {
    if (InstanceExists()) SetPromptVisible(false);
}

void InterstitialAndRating::BtnNotnowPressed() { HideRatingScreen(); }
void InterstitialAndRating::BtnRatePressed() { RateTheGame(); }

bool InterstitialAndRating::IsDue(int counter, int frequency) {
    // A frequency below 1 would divide by zero; such a kind of loop is never due.
    return frequency > 0 && counter % frequency == 0;
}

void InterstitialAndRating::SetPromptVisible(bool visible) {
    RatingScreenIsVisible = visible;
    if (engine::GameObject* image = Instance()->RatingScreenImage) image->SetActive(visible);
}

void InterstitialAndRating::RateTheGame() {
    GamePrefs::SetInt(kRatedKey, 1);
    PlayerHasPressedRateButton = 1;
    AddressOpener::Open(RateAddress);
    HideRatingScreen();
}

}  // namespace game
