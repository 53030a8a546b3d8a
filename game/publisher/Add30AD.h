#pragma once

#include "engine/core/ComponentType.h"

namespace game {

/// The periodic advert notice: tells the host "Show30s" each time showTime seconds of scaled
/// game time have passed in its scene (so it holds while the game is paused).
class Add30AD : public engine::Component {
public:
    /// Scaled seconds counted since the last notice.
    float addAD = 0.0f;
    /// The period in scaled seconds.
    float showTime = 30.0f;

    void Update() override;
    /// The action's own name, addressable by the host; nothing to do.
    void Show30s() {}

    static void Declare(engine::TypeBuilder<Add30AD>& t);
};

}  // namespace game
