/*
 * Counts advert loops of two kinds through AdvertPacing and records whether an interstitial is
 * due, on an object kept across scene loads.
 */
#include "game/publisher/Interstitial.h"

#include "engine/core/Engine.h"
#include "game/publisher/AdvertPacing.h"

namespace game {

void Interstitial::Declare(engine::TypeBuilder<Interstitial>& t) { t.Method("Show", &Interstitial::Show); }

void Interstitial::Awake() {
    if (ClaimInstance()) engine::Engine::Current().DontDestroyOnLoad(gameObject());
}

void Interstitial::Show(int id) {
    if (id == 2) {
        // The due flag is settled before the easing step, so a frequency changed there counts from
        // the next loop on.
        InterstitialShownInThisLoop2 = AdvertPacing::CountLoop(InterstitialCounter2, InterstitialPoppingFrequency2);
        AdvertPacing::EaseOffAfterTwelve(InterstitialCounter2, InterstitialPoppingFrequency2);
    } else if (id == 1) {
        InterstitialShownInThisLoop1 = AdvertPacing::CountLoop(InterstitialCounter1, InterstitialPoppingFrequency1);
    }
}

}  // namespace game
