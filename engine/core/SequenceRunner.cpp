/*
 * Keeps a list of step sequences and moves each one forward until it meets a wait. Start runs a
 * new sequence at once; Resume later picks up those whose wait has ended. Stopping only sets a
 * flag, and Resume erases flagged entries after its loop, so actions may start or stop sequences
 * while the list is being walked.
 */
#include "engine/core/SequenceRunner.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {

void SequenceRunner::Start(Component& owner, Sequence sequence, double now, int64_t frame) {
    running_.push_back(Running{&owner, std::move(sequence)});
    auto it = std::prev(running_.end());
    // The iterator stays valid if an action starts further sequences, since list insertion moves
    // no nodes.
    if (!Advance(*it, now, frame)) it->stopped = true;
}

bool SequenceRunner::Advance(Running& r, double now, int64_t frame) {
    auto& steps = r.sequence.steps_;
    // A wait that was entered earlier: is it over?
    if (r.next > 0) {
        const Sequence::Step& waiting = steps[r.next - 1];
        switch (waiting.kind) {
            case Sequence::Step::Kind::WaitSeconds:
                if (now < r.resumeAt) return true;
                break;
            case Sequence::Step::Kind::WaitFrames:
                if (frame < r.resumeFrame) return true;
                break;
            case Sequence::Step::Kind::WaitUntil:
                // Without a condition the wait never ends by itself; the entry stays until it is
                // stopped.
                if (!waiting.condition || !waiting.condition()) return true;
                break;
            case Sequence::Step::Kind::Action:
                break;
        }
    }
    while (r.next < steps.size()) {
        Sequence::Step& step = steps[r.next++];
        switch (step.kind) {
            case Sequence::Step::Kind::Action:
                if (step.action) step.action();
                // The action may have called StopAll for its own owner; the remaining steps must
                // then not run.
                if (r.stopped) return false;
                break;
            case Sequence::Step::Kind::WaitSeconds:
                // Counted from the actual time of arrival: entered at 2.51 with 0.5 seconds, it
                // ends at the first Resume at or after 3.01.
                r.resumeAt = now + step.seconds;
                return true;
            case Sequence::Step::Kind::WaitFrames:
                // At least one frame, so a wait of 0 entered in frame 10 ends in frame 11, not at
                // a Resume still in frame 10.
                r.resumeFrame = frame + (step.frames < 1 ? 1 : step.frames);
                return true;
            case Sequence::Step::Kind::WaitUntil:
                if (step.condition && step.condition()) break;
                return true;
        }
    }
    return false;
}

void SequenceRunner::Resume(double now, int64_t frame) {
    // Sequences started during this pass are appended and already ran to their first wait.
    const size_t count = running_.size();
    auto it = running_.begin();
    for (size_t i = 0; i < count && it != running_.end(); ++i) {
        Running& r = *it;
        // An inactive owner ends the sequence for good; it is not paused. The stopped test comes
        // first so that a stopped entry's owner is not dereferenced.
        if (!r.stopped && !r.owner->gameObject().ActiveInHierarchy()) r.stopped = true;
        if (!r.stopped && !Advance(r, now, frame)) r.stopped = true;
        ++it;
    }
    running_.remove_if([](const Running& r) { return r.stopped; });
}

void SequenceRunner::StopAll(const Component& owner) {
    for (Running& r : running_)
        if (r.owner == &owner) r.stopped = true;
    // Entries are dropped at the next Resume; a stopped entry is never advanced again.
}

}  // namespace engine
