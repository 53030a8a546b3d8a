#pragma once

#include "engine/core/Sequence.h"

#include <cstdint>
#include <list>

namespace engine {

class Component;

/// Runs the timed sequences of all components: the "timed sequences" phase of the frame.
class SequenceRunner {
public:
    /// Runs the sequence's first steps now, up to its first wait.
    void Start(Component& owner, Sequence sequence, double now, int64_t frame);
    /// Resumes every sequence whose wait is over. Called once per frame after Update.
    void Resume(double now, int64_t frame);
    void StopAll(const Component& owner);
    bool Empty() const { return running_.empty(); }

private:
    struct Running {
        Component* owner;
        Sequence sequence;
        size_t next = 0;
        double resumeAt = 0.0;
        int64_t resumeFrame = 0;
        bool stopped = false;
    };
    /// Advances one sequence; returns false when it has finished.
    bool Advance(Running& r, double now, int64_t frame);

    std::list<Running> running_;  // stable addresses while actions start new sequences
};

}  // namespace engine
