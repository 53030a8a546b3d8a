/*
 * Shows and hides the rating image of the one kept instance, leaving the counting and the stored
 * choice to RatingPrompt. Show and Hide go through Instance(), so a call on any copy acts on the
 * kept image.
 */
#include "game/publisher/RatingScreen.h"

#include "game/publisher/Interstitial.h"

namespace game {

void RatingScreen::Declare(engine::TypeBuilder<RatingScreen>& t) {
    t.Method("Show", &RatingScreen::Show)
        .Method("Hide", &RatingScreen::Hide)
        .Method("BtnNotnowPressed", &RatingScreen::BtnNotnowPressed)
        .Method("BtnRatePressed", &RatingScreen::BtnRatePressed);
}

void RatingScreen::Awake() {
    // Looked up before the claim, because a copy that loses needs its image too in order to hide
    // it.
    RatingScreenImage = RatingPrompt::FindImage(gameObject());
    const bool kept = ClaimInstance();
    // A copy that destroys itself hides its prompt too, so none flashes up for its last frame.
    RatingPrompt::SetImageVisible(RatingScreenImage, false);
    if (kept) Prompt().SetUpKeptInstance(gameObject(), RatingScreenImage, "RatingScreen");
}

void RatingScreen::Show(int id) {
    if (!InstanceExists()) return;
    if (Prompt().CountLoop(id, Interstitial::InterstitialShownInThisLoop2))
        RatingPrompt::SetImageVisible(Instance()->RatingScreenImage, true);
}

void RatingScreen::Hide() {
    if (InstanceExists()) RatingPrompt::SetImageVisible(Instance()->RatingScreenImage, false);
}

void RatingScreen::BtnNotnowPressed() { Hide(); }

void RatingScreen::BtnRatePressed() {
    Prompt().Rate(RateAddress);
    Hide();
}

// Built anew for each call; nothing is lost with it, since the counters live in the static fields
// it refers to.
RatingPrompt RatingScreen::Prompt() {
    return RatingPrompt(PlayerHasPressedRateButton, RateCounter1, RateCounter2, RatePoppingFrequency1,
                        RatePoppingFrequency2);
}

}  // namespace game
