#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"

#include <vector>

namespace engine {
class SpriteRenderer;
}

namespace game {

/// A drone propeller: shows its frames one at a time, back and forth (0, 1, 2, 2, 1, 0, 1, ...:
/// the last frame twice at the turn), one step per `timeSpriteVisible` seconds of game time.
class PropelScript : public engine::Component {
public:
    /// The animation frames.
    std::vector<engine::SpriteRenderer*> propelSprites;
    /// Seconds each frame stays; 0 changes frame on every frame in which time advanced.
    float timeSpriteVisible = 0.0f;
    /// Game time of the last frame change.
    float timeStartTimeSpriteVisible = 0.0f;
    int counter = 0;
    /// +1 counting up, -1 counting down.
    int switcher = 1;

    static void Declare(engine::TypeBuilder<PropelScript>& t);

    void Start() override;
    void Update() override;

private:
    void Show(int frame, bool shown) const;
};

}  // namespace game
