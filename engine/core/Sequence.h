#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace engine {

/// A timed sequence of steps: actions and waits. Built with the chaining calls, handed to
/// Component::StartSequence, run on the main thread after Update.
class Sequence {
public:
    /// Waits this many seconds of the scaled game clock (time scale 0 holds it).
    Sequence& Wait(float scaledSeconds);
    /// Waits until the same point in a later frame.
    Sequence& WaitFrames(int frames);
    /// Waits until the condition holds, checked once per frame.
    Sequence& WaitUntil(std::function<bool()> condition);
    Sequence& Then(std::function<void()> action);

private:
    friend class SequenceRunner;
    struct Step {
        enum class Kind { Action, WaitSeconds, WaitFrames, WaitUntil } kind;
        float seconds = 0.0f;
        int frames = 0;
        std::function<void()> action;
        std::function<bool()> condition;
    };
    std::vector<Step> steps_;
};

}  // namespace engine
