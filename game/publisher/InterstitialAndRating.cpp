/*
 * Decides when adverts and the rating prompt are due, using class-wide counters, with AdvertPacing
 * counting advert loops and RatingPrompt counting prompt loops. The static entry points can be
 * called from anywhere; those that touch the prompt first check that an instance exists, because
 * the image belongs to it. Visibility changes go through SetPromptVisible, which keeps the flag
 * and the image in step.
 */
#include "game/publisher/InterstitialAndRating.h"

#include "engine/core/GameObject.h"
#include "game/publisher/AdvertPacing.h"

namespace game {

void InterstitialAndRating::Declare(engine::TypeBuilder<InterstitialAndRating>& t) {
    t.Method("BtnNotnowPressed", &InterstitialAndRating::BtnNotnowPressed)
        .Method("BtnRatePressed", &InterstitialAndRating::BtnRatePressed);
}

// The instance must be claimed before SetPromptVisible, which reaches the image through
// Instance(). An object that fails to claim stops early and leaves the shared prompt state alone.
void InterstitialAndRating::Awake() {
    RatingScreenImage = RatingPrompt::FindImage(gameObject());
    if (!ClaimInstance()) return;
    Prompt().SetUpKeptInstance(gameObject(), RatingScreenImage, "InterstitialAndRating");
    SetPromptVisible(false);
}

void InterstitialAndRating::ShowBanner() {}
void InterstitialAndRating::HideBanner() {}

void InterstitialAndRating::ShowInterstitialOrRatingScreen(int id) {
    if (!InstanceExists()) return;
    if (id == 1) {
        InterstitialShownInThisLoop1 = AdvertPacing::CountLoop(InterstitialCounter1, InterstitialPoppingFrequency1);
    } else if (id == 2) {
        // Must come before the prompt's count, which takes this fresh flag so that an advert and
        // the prompt do not fall in the same loop.
        InterstitialShownInThisLoop2 = AdvertPacing::CountLoop(InterstitialCounter2, InterstitialPoppingFrequency2);
        if (Prompt().CountLoop(2, InterstitialShownInThisLoop2)) SetPromptVisible(true);
    }
}

// Needs no instance, since only class-wide counters change. The due flags keep their values from
// the last ShowInterstitialOrRatingScreen call.
void InterstitialAndRating::ShowInterstitial(int id) {
    if (id == 2) {
        ++InterstitialCounter2;
        AdvertPacing::EaseOffAfterTwelve(InterstitialCounter2, InterstitialPoppingFrequency2);
    } else if (id == 1) {
        ++InterstitialCounter1;
    }
}

void InterstitialAndRating::ShowRatingScreen(int id) {
    if (!InstanceExists()) return;
    if (Prompt().CountLoop(id, InterstitialShownInThisLoop2)) SetPromptVisible(true);
}

void InterstitialAndRating::HideRatingScreen() {
    if (InstanceExists()) SetPromptVisible(false);
}

void InterstitialAndRating::BtnNotnowPressed() { HideRatingScreen(); }
void InterstitialAndRating::BtnRatePressed() { RateTheGame(); }

RatingPrompt InterstitialAndRating::Prompt() {
    return RatingPrompt(PlayerHasPressedRateButton, RateCounter1, RateCounter2, RatePoppingFrequency1,
                        RatePoppingFrequency2);
}

// Precondition: an instance exists, as Instance() is dereferenced unchecked. Callers test
// InstanceExists() or, in Awake, have just claimed it.
void InterstitialAndRating::SetPromptVisible(bool visible) {
    RatingScreenIsVisible = visible;
    RatingPrompt::SetImageVisible(Instance()->RatingScreenImage, visible);
}

void InterstitialAndRating::RateTheGame() {
    Prompt().Rate(RateAddress);
    HideRatingScreen();
}

}  // namespace game
