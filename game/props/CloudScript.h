#pragma once

#include "engine/core/Component.h"

namespace game {

/// A cloud that drifts left by 0.01 world units every physics step, for the whole level.
class CloudScript : public engine::Component {
public:
    void FixedUpdate() override;
};

}  // namespace game
