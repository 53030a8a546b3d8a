#pragma once

#include "engine/core/ComponentType.h"
#include "game/framework/SceneSingleton.h"
#include "game/publisher/RatingPrompt.h"

#include <string>

namespace game {

/// Paces full-screen adverts and the prompt that asks the player to rate the game. One
/// instance survives scene loads; its counters are class-wide, start afresh in every run and
/// are never stored. Only "PlayerHasRated" persists: once set, the prompt never shows again.
/// "Due" means the counter is a multiple of its frequency.
class InterstitialAndRating : public SceneSingleton<InterstitialAndRating> {
public:
    // Ad-network unit identifiers and the store page: settings the app fills in at start-up.
    static inline std::string IdBanner;
    static inline std::string IdInterstitial;
    static inline std::string RateAddress;

    static inline bool InterstitialRequested = false;
    static inline int InterstitialCounter1 = 1;
    static inline int InterstitialCounter2 = 1;
    static inline int InterstitialPoppingFrequency1 = 1;
    static inline int InterstitialPoppingFrequency2 = 3;
    /// An interstitial was due in the latest loop of that kind.
    static inline bool InterstitialShownInThisLoop1 = false;
    static inline bool InterstitialShownInThisLoop2 = false;
    static inline bool RatingScreenIsVisible = false;
    static inline bool AskToRate = true;
    /// Non-zero once the player pressed a rate button (read from "PlayerHasRated").
    static inline int PlayerHasPressedRateButton = 0;
    static inline int RateCounter1 = 1;
    static inline int RateCounter2 = 1;
    static inline int RatePoppingFrequency1 = 2;
    static inline int RatePoppingFrequency2 = 8;

    /// The prompt, the object named "ImgRatingScreen" at creation.
    engine::GameObject* RatingScreenImage = nullptr;

    static void Declare(engine::TypeBuilder<InterstitialAndRating>& t);

    void Awake() override;

    /// No effect; kept because the menus and levels call them.
    static void ShowBanner();
    static void HideBanner();
    /// Counts one loop of kind `id` (1 or 2): records whether an interstitial is due and,
    /// for kind 2, may show the rating prompt. No instance: nothing.
    static void ShowInterstitialOrRatingScreen(int id);
    /// Counts an interstitial of kind `id`; after 12 of kind 2 they come every 6th loop.
    static void ShowInterstitial(int id);
    /// Shows the prompt when its counter of kind `id` is due (kind 2: and no interstitial was
    /// due in this loop), unless the player has rated.
    static void ShowRatingScreen(int id);
    static void HideRatingScreen();

    /// Button handlers of the prompt.
    void BtnNotnowPressed();
    void BtnRatePressed();

private:
    static RatingPrompt Prompt();
    static void SetPromptVisible(bool visible);
    void RateTheGame();
};

}  // namespace game
