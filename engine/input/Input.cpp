/*
 * Collects pointer and key events in queues and turns them into one frame's input in BeginFrame.
 * Pointer events pass through target resolution and a check against the fingers that are down, so
 * readers see consistent down, move and up sequences. Key changes are reduced to held, pressed and
 * released sets.
 */
#include "engine/input/Input.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

void Input::QueuePointer(PointerEvent event) { queuedPointers_.push_back(std::move(event)); }

void Input::QueueKey(const std::string& key, bool down) { queuedKeys_.emplace_back(key, down); }

bool Input::AnyPointerWentDown() const {
    return std::any_of(framePointers_.begin(), framePointers_.end(),
                       [](const PointerEvent& e) { return e.type == PointerEvent::Type::Down; });
}

void Input::BeginFrame() {
    // Must run before the loop, which rewrites positions and moves events out of the queue.
    if (tap_) tap_(queuedPointers_, queuedKeys_, screenSize_);
    framePointers_.clear();
    wentDown_.clear();
    wentUp_.clear();
    for (PointerEvent& e : queuedPointers_) {
        if (!e.target.empty()) {
            // With no resolver installed, a named target counts as not found.
            const std::optional<Vec2> p = resolver_ ? resolver_(e.target) : std::nullopt;
            if (p) {
                e.position = *p;
            } else if (e.type != PointerEvent::Type::Up) {
                Log::Write("Input: no widget named \"" + e.target + "\" for a pointer event; event dropped");
                continue;
            }
            // An up whose widget went with its scene still lifts the finger, at the point given.
        }
        auto it = std::find(fingersDown_.begin(), fingersDown_.end(), e.finger);
        if (e.type == PointerEvent::Type::Down) {
            if (it != fingersDown_.end()) continue;  // a finger cannot go down twice
            fingersDown_.push_back(e.finger);
        } else if (e.type == PointerEvent::Type::Up) {
            if (it == fingersDown_.end()) continue;
            fingersDown_.erase(it);
            // Read before the erase below; the entry exists because the finger's down event stored
            // it.
            if (e.atLastPosition && e.target.empty()) e.position = lastPositions_[e.finger];
            lastPositions_.erase(e.finger);
        } else if (it == fingersDown_.end()) {
            continue;  // hover moves of the mouse are not touches
        }
        // Uses the resolved position, and must precede the move of the event.
        if (e.type != PointerEvent::Type::Up) lastPositions_[e.finger] = e.position;
        framePointers_.push_back(std::move(e));
    }
    queuedPointers_.clear();
    for (const auto& [key, down] : queuedKeys_) {
        if (down) {
            // Only a change from up to down counts, so repeated down events for a held key do not
            // press it again. A down and up queued together set both wentDown_ and wentUp_,
            // leaving the key not held.
            if (held_.insert(key).second) wentDown_.insert(key);
        } else if (held_.erase(key) > 0) {
            wentUp_.insert(key);
        }
    }
    queuedKeys_.clear();
}

}  // namespace engine
