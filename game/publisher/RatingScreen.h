#pragma once

#include "engine/core/ComponentType.h"
#include "game/framework/SceneSingleton.h"
#include "game/publisher/RatingPrompt.h"

#include <string>

namespace game {

/// A single-purpose rating prompt that scenes may carry and bind to their buttons; the game's
/// own code prompts through InterstitialAndRating, with which it shares the stored choice
/// "PlayerHasRated". Its kind-2 loops stay quiet when Interstitial had one due. One instance
/// survives scene loads; its counters are class-wide, start afresh in every run and are never
/// stored.
class RatingScreen : public SceneSingleton<RatingScreen> {
public:
    /// The page the rate button opens, filled from the settings file's store page at start-up;
    /// left empty, the button opens nothing (logged) and only remembers the choice.
    static inline std::string RateAddress;
    static inline bool AskToRate = true;
    /// Non-zero once the player pressed a rate button (read from "PlayerHasRated").
    static inline int PlayerHasPressedRateButton = 0;
    static inline int RateCounter1 = 1;
    static inline int RateCounter2 = 1;
    static inline int RatePoppingFrequency1 = 2;
    static inline int RatePoppingFrequency2 = 4;

    /// The prompt, the object named "ImgRatingScreen" in this object's tree at creation.
    engine::GameObject* RatingScreenImage = nullptr;

    static void Declare(engine::TypeBuilder<RatingScreen>& t);

    void Awake() override;

    /// Counts one loop of kind `id` (1 or 2) and shows the prompt when it is due (kind 2: and
    /// Interstitial had none due in its latest kind-2 loop). Nothing once the player has rated
    /// or when no instance exists.
    void Show(int id);
    /// Hides the instance's prompt.
    void Hide();

    /// Button handlers of the prompt.
    void BtnNotnowPressed();
    void BtnRatePressed();

private:
    static RatingPrompt Prompt();
};

}  // namespace game
