/*
 * Decides when a rating request is due and records that the player has rated, working through
 * references to the owner's fields. SetUpKeptInstance loads the stored choice, CountLoop stops
 * counting once it is set, and Rate sets it in both the preferences and the field.
 */
#include "game/publisher/RatingPrompt.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/framework/GamePrefs.h"
#include "game/framework/ObjectLookup.h"
#include "game/publisher/AddressOpener.h"
#include "game/publisher/AdvertPacing.h"

namespace game {

// Only references are kept, so the five variables must outlive this object; the const methods
// below can still change the owner's counters through them.
RatingPrompt::RatingPrompt(int& playerHasPressedRateButton, int& rateCounter1, int& rateCounter2,
                           const int& ratePoppingFrequency1, const int& ratePoppingFrequency2)
    : playerHasPressedRateButton_(playerHasPressedRateButton),
      rateCounter1_(rateCounter1),
      rateCounter2_(rateCounter2),
      ratePoppingFrequency1_(ratePoppingFrequency1),
      ratePoppingFrequency2_(ratePoppingFrequency2) {}

engine::GameObject* RatingPrompt::FindImage(const engine::GameObject& owner) {
    return ObjectLookup::FindInRootTree(owner, kImageName);
}

void RatingPrompt::SetImageVisible(engine::GameObject* image, bool visible) {
    if (image) image->SetActive(visible);
}

void RatingPrompt::SetUpKeptInstance(engine::GameObject& owner, const engine::GameObject* image,
                                     const std::string& component) const {
    if (!image)
        engine::Log::Write(component + ": no \"" + kImageName + "\" in the tree of \"" + owner.Name() +
                           "\"; the rating prompt cannot show");
    engine::Engine::Current().DontDestroyOnLoad(owner);
    playerHasPressedRateButton_ = GamePrefs::GetInt(kRatedKey, 0);
}

bool RatingPrompt::CountLoop(int id, bool interstitialInThisLoop) const {
    if (playerHasPressedRateButton_ != 0) return false;
    if (id == 1) return AdvertPacing::CountLoop(rateCounter1_, ratePoppingFrequency1_);
    // A loop that had an interstitial never also asks for a rating.
    if (id == 2) return AdvertPacing::CountLoop(rateCounter2_, ratePoppingFrequency2_) && !interstitialInThisLoop;
    return false;
}

void RatingPrompt::Rate(const std::string& address) const {
    GamePrefs::SetInt(kRatedKey, 1);
    // Saved before the store opens: the app may be killed in the background.
    GamePrefs::Save();
    // The field is set as well, so that CountLoop goes quiet in this run without reading the
    // preferences again.
    playerHasPressedRateButton_ = 1;
    AddressOpener::Open(address);
}

}  // namespace game
