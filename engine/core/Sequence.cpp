/*
 * Builds the step list: each call appends one step, fills only the field its kind uses and returns
 * the same Sequence for chaining. Nothing runs here; steps are stored in call order.
 */
#include "engine/core/Sequence.h"

namespace engine {

Sequence& Sequence::Wait(float scaledSeconds) {
    steps_.push_back({Step::Kind::WaitSeconds, scaledSeconds, 0, {}, {}});
    return *this;
}

Sequence& Sequence::WaitFrames(int frames) {
    steps_.push_back({Step::Kind::WaitFrames, 0.0f, frames, {}, {}});
    return *this;
}

Sequence& Sequence::WaitUntil(std::function<bool()> condition) {
    steps_.push_back({Step::Kind::WaitUntil, 0.0f, 0, {}, std::move(condition)});
    return *this;
}

Sequence& Sequence::Then(std::function<void()> action) {
    steps_.push_back({Step::Kind::Action, 0.0f, 0, std::move(action), {}});
    return *this;
}

}  // namespace engine
