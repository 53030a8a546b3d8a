#pragma once

#include "engine/core/ComponentType.h"
#include "engine/input/InputScript.h"

#include <optional>

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

/// The question the main menu asks once after a start when the game died in a level: continue
/// that level where it stood, or let the attempt go. Made from the prefab "ResumeOffer" over
/// the menu, whose buttons it blocks until answered.
class ResumeOffer : public engine::Component {
public:
    engine::Text* Label = nullptr;
    engine::Button* BtnContinue = nullptr;
    engine::Button* BtnDiscard = nullptr;

    /// Puts the offer up over the active scene when an interrupted attempt can be continued;
    /// once per start (the main menu asks every time it opens).
    static void OfferIfInterrupted();

    /// The level loads and its attempt is replayed to where it stopped.
    void BtnContinuePressed();
    /// The attempt is kept as the level's last one and not offered again.
    void BtnDiscardPressed();

    void Awake() override;
    static void Declare(engine::TypeBuilder<ResumeOffer>& t);

private:
    std::optional<engine::InputScript> attempt_;
};

}  // namespace game
