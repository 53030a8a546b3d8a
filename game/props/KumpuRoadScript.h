#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace game {

/// A road of bumps that travel along like a conveyor: every bump moves right at one unit per
/// second (in its parent's space) and starts again at x = 0 once past the end.
class KumpuRoadScript : public engine::Component {
public:
    /// Local x past which a bump goes back to 0.
    float positionXEnd = 30.0f;
    /// The bumps (scene data).
    std::vector<engine::GameObject*> listKumpu;

    static void Declare(engine::TypeBuilder<KumpuRoadScript>& t);

    void FixedUpdate() override;
};

}  // namespace game
