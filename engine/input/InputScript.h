#pragma once

#include "engine/input/Input.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// A list of input events by frame: the format of replays and test scripts.
///
///     # comment                      (blank lines and # comments are ignored)
///     format 1                       (optional first statement)
///     <frame> down <finger> @<widget>   finger goes down on the centre of a named widget
///     <frame> down <finger> <x> <y>     ... or at a point, in 1280 x 720 reference pixels
///     <frame> move <finger> <x> <y> | @<widget>
///     <frame> up <finger> [<x> <y> | @<widget>]   without a place: where the finger last was
///     <frame> key <name> down|up        key names as Input uses them ("a", "d", "left")
///
/// Frame numbers count from 0, the first frame played; an event takes effect at the start of
/// its frame, exactly as a touch that arrived before that frame.
class InputScript {
public:
    static constexpr float kReferenceWidth = 1280.0f;
    static constexpr float kReferenceHeight = 720.0f;

    struct Event {
        int64_t frame = 0;
        bool isKey = false;
        PointerEvent pointer;  // position in reference pixels until queued
        std::string key;
        bool keyDown = false;
    };

    InputScript() = default;
    /// A script of these events, in frame order (events of one frame keep their order).
    explicit InputScript(std::vector<Event> events);

    /// Parses the text; on an error returns false with "line N: why" in `error`.
    bool Parse(const std::string& text, std::string& error);
    bool LoadFile(const std::string& path, std::string& error);
    /// The script as text in the format above; parsing it gives the same events.
    std::string ToText() const;

    /// Queues the events of `frame` into `input`, scaling reference points to its screen.
    void Feed(int64_t frame, Input& input) const;
    /// The last frame that has an event (-1 when empty).
    int64_t LastFrame() const { return events_.empty() ? -1 : events_.back().frame; }
    const std::vector<Event>& Events() const { return events_; }

private:
    std::vector<Event> events_;  // sorted by frame, stable
};

}  // namespace engine
