#pragma once

#include <string>

namespace engine {
class GameObject;
}

namespace game {

/// The rating prompt's pacing and rate button, shared by the components that carry a prompt
/// image. It works on the owner's class-wide fields, which keep their documented names there;
/// the owner builds one over them whenever it needs it.
class RatingPrompt {
public:
    static constexpr const char* kImageName = "ImgRatingScreen";
    static constexpr const char* kRatedKey = "PlayerHasRated";

    RatingPrompt(int& playerHasPressedRateButton, int& rateCounter1, int& rateCounter2, const int& ratePoppingFrequency1,
                 const int& ratePoppingFrequency2);

    /// The prompt image in the tree of `owner`'s root object, or null. Only that tree survives
    /// scene loads with the owner, so an image elsewhere would dangle after the next load.
    static engine::GameObject* FindImage(const engine::GameObject& owner);
    /// Shows or hides `image`; a missing image is ignored (already logged at creation).
    static void SetImageVisible(engine::GameObject* image, bool visible);

    /// Set-up of the instance that won the singleton rule: keeps `owner` across scene loads
    /// and reads the stored choice. `component` names the owner in the line about a missing
    /// image.
    void SetUpKeptInstance(engine::GameObject& owner, const engine::GameObject* image,
                           const std::string& component) const;
    /// Counts a loop of kind `id` (1 or 2) and returns whether the prompt is due in it. A
    /// kind-2 loop that had an interstitial is counted but never prompts. Once the player has
    /// rated, nothing is counted and nothing is due; other ids are ignored.
    bool CountLoop(int id, bool interstitialInThisLoop) const;
    /// The rate button: remembers the choice for this and every later run, then opens
    /// `address` in the store or browser.
    void Rate(const std::string& address) const;

private:
    int& playerHasPressedRateButton_;
    int& rateCounter1_;
    int& rateCounter2_;
    const int& ratePoppingFrequency1_;
    const int& ratePoppingFrequency2_;
};

}  // namespace game
