#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"

namespace game {

/// Keeps a forklift's checking area at the height of its forks: every frame the object rises
/// and sinks by as much as `Lift` has since the level started. Only the height follows; the
/// horizontal position comes from the object's own parent.
class ColliderForCheckingForkliftScript : public engine::Component {
public:
    /// The fork carriage.
    engine::GameObject* Lift = nullptr;
    /// World heights of `Lift` and of this object when the level started.
    float InitialYPosForLift = 0.0f;
    float InitialYPosForThis = 0.0f;

    static void Declare(engine::TypeBuilder<ColliderForCheckingForkliftScript>& t);

    void Start() override;
    void Update() override;
};

}  // namespace game
