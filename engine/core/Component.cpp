/*
 * Works out a component's effective state from its own flag, its object and the scene, and passes
 * sequences on to the current engine.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

Transform& Component::transform() const { return gameObject_->transform; }

bool Component::IsActiveAndEnabled() const {
    return enabled_ && !destroyed_ && gameObject_ && gameObject_->ActiveInHierarchy() &&
           gameObject_->GetScene().IsLive();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Not attached yet: only the flag is kept.
    if (!gameObject_) return;
    gameObject_->GetScene().InvalidatePasses();
    gameObject_->PropagateActivation();
}

void Component::StartSequence(Sequence sequence) {
    // An active object is enough: a disabled component can still start a sequence.
    if (!IsActiveAndEnabled() && !(gameObject_ && gameObject_->ActiveInHierarchy())) return;
    Engine::Current().StartSequence(*this, std::move(sequence));
}

void Component::StopAllSequences() {
    // Does nothing when no engine is current.
    if (Engine::HasCurrent()) Engine::Current().StopSequences(*this);
}

}  // namespace engine
