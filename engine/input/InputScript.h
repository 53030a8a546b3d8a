#pragma once

#include "engine/core/Time.h"
#include "engine/input/Input.h"

#include <cstdint>
#include <optional>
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
///     <frame> screen <w> <h>            the screen changed to w x h pixels at this frame
///
/// A recorded run also says how it was played (each statement at most once, before or among
/// the events; a script written by hand needs none of them):
///
///     scene <name>                      the scene it plays
///     dt <seconds>                      its frame time
///     screen <w> <h>                    its screen: points are pixels of it, not reference pixels
///     clock <time> <fixed time> <accumulator> <frame count> <time scale>   the game clock
///                                       before its first frame
///     pref <key> <whole number>         a stored preference the scene reads, as it was (any
///                                       number of these; keys of letters, digits and _)
///     frames <n>                        how many frames it lasted
///     goal <frame> <seconds> <hash>     it reached the goal in that frame, with that level time
///                                       and physics state hash (16 hex digits)
///
/// Frame numbers count from 0, the first frame played; an event takes effect at the start of
/// its frame, exactly as a touch that arrived before that frame.
class InputScript {
public:
    static constexpr float kReferenceWidth = 1280.0f;
    static constexpr float kReferenceHeight = 720.0f;
    /// Longer than any run: a day and a half at 60 frames a second.
    static constexpr int64_t kMaxFrames = 10'000'000;

    struct Event {
        int64_t frame = 0;
        bool isKey = false;
        PointerEvent pointer;  // position in script pixels until queued
        std::string key;
        bool keyDown = false;
        /// A screen change: the screen is `screenSize` from this frame on.
        bool isScreen = false;
        Vec2 screenSize{};
    };
    struct Goal {
        int64_t frame = 0;
        /// The level time the timer showed, seconds.
        float seconds = 0.0f;
        uint64_t stateHash = 0;
        bool operator==(const Goal& other) const {
            return frame == other.frame && seconds == other.seconds && stateHash == other.stateHash;
        }
    };
    /// How a recorded run was played: the statements above the events.
    struct Setting {
        std::string scene;
        std::optional<float> frameTime;
        std::optional<Vec2> screen;
        std::optional<Time::State> clock;
        std::vector<std::pair<std::string, int32_t>> prefs;
        /// -1 when not said.
        int64_t frames = -1;
        std::optional<Goal> goal;
    };

    InputScript() = default;
    /// A script of these events, in frame order (events of one frame keep their order).
    explicit InputScript(std::vector<Event> events);

    /// Parses the text; on an error returns false with "line N: why" in `error`.
    bool Parse(const std::string& text, std::string& error);
    bool LoadFile(const std::string& path, std::string& error);
    /// The script as text in the format above; parsing it gives the same events and setting.
    std::string ToText() const;
    /// The setting's statements, then "frames" written with kFramesWidth digits so that a
    /// journal can rewrite it in place (FramesField() says where).
    std::string SettingText() const;
    static constexpr int kFramesWidth = 10;
    static std::string FramesField(int64_t frames);
    /// One event as a line of the format.
    static std::string EventLine(const Event& e);

    /// Queues the events of `frame` into `input`, scaling the script's points to its screen
    /// (a screen change sets the input's screen).
    void Feed(int64_t frame, Input& input) const;
    /// The last frame that has an event (-1 when empty).
    int64_t LastFrame() const { return events_.empty() ? -1 : events_.back().frame; }
    const std::vector<Event>& Events() const { return events_; }
    const Setting& GetSetting() const { return setting_; }
    void SetSetting(Setting setting) { setting_ = std::move(setting); }

private:
    /// The screen the script's points at `frame` were measured on.
    Vec2 ScriptScreenAt(std::vector<Event>::const_iterator at) const;
    /// Parses a setting statement into setting_; false with `why` when malformed.
    bool ParseSetting(const std::vector<std::string>& words, std::string& why);

    std::vector<Event> events_;  // sorted by frame, stable
    /// Per event, the index of the screen change before it (-1: none), so that feeding a long
    /// run does not search back for every point.
    std::vector<int64_t> lastScreenChange_;
    Setting setting_;
};

}  // namespace engine
