#pragma once

#include "engine/core/Vec2.h"

#include <functional>
#include <utility>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace engine {

/// A finger (or the mouse as finger 0) going down, moving or up.
struct PointerEvent {
    enum class Type { Down, Move, Up };
    Type type = Type::Down;
    int finger = 0;
    /// Screen pixels, origin top-left.
    Vec2 position{};
    /// When set, the point is the centre of the named widget, resolved as the event is applied
    /// (replays name buttons instead of pixels so they survive layout changes).
    std::string target;
    /// An up without a place of its own (a replay's bare "up") lifts where the finger last was.
    bool atLastPosition = false;
};

/// The frame's input. Real SDL events, replays and tests all queue events here; they take
/// effect together at the start of the next frame, so a button responds the frame it is touched.
class Input {
public:
    using PointResolver = std::function<std::optional<Vec2>(const std::string& name)>;
    /// A key going down (true) or up, by name.
    using KeyChange = std::pair<std::string, bool>;
    /// Sees every frame's events as they were queued, before anything is resolved or dropped,
    /// with the screen they were measured on: feeding the same events to the same screen
    /// repeats the frame's input exactly (the run recorder listens here).
    using FrameTap = std::function<void(const std::vector<PointerEvent>& pointers, const std::vector<KeyChange>& keys,
                                        Vec2 screenSize)>;

    void QueuePointer(PointerEvent event);
    /// Key names are lower case: "a", "d", "left", "right", "up", "down", "space", "escape", ...
    void QueueKey(const std::string& key, bool down);

    /// This frame's pointer events in order, with targets resolved.
    const std::vector<PointerEvent>& PointerEvents() const { return framePointers_; }
    /// A pointer or touch went down this frame (on a widget or not).
    bool AnyPointerWentDown() const;
    bool GetKey(const std::string& key) const { return held_.count(key) > 0; }
    bool GetKeyDown(const std::string& key) const { return wentDown_.count(key) > 0; }
    bool GetKeyUp(const std::string& key) const { return wentUp_.count(key) > 0; }
    /// Fingers down now (after this frame's events), in the order they went down.
    const std::vector<int>& FingersDown() const { return fingersDown_; }

    /// The screen (window or offscreen target) in pixels.
    Vec2 ScreenSize() const { return screenSize_; }
    void SetScreenSize(Vec2 size) { screenSize_ = size; }

    /// Resolves "named" points for targeted events (the UI installs it).
    void SetPointResolver(PointResolver resolver) { resolver_ = std::move(resolver); }
    /// One tap at a time; an empty function removes it.
    void SetFrameTap(FrameTap tap) { tap_ = std::move(tap); }

    /// Called by the engine at the start of a frame: makes the queued events this frame's.
    void BeginFrame();

private:
    std::vector<PointerEvent> queuedPointers_;
    std::vector<KeyChange> queuedKeys_;
    std::vector<PointerEvent> framePointers_;
    std::set<std::string> held_, wentDown_, wentUp_;
    std::vector<int> fingersDown_;
    std::map<int, Vec2> lastPositions_;  // of the fingers down
    Vec2 screenSize_{1280, 720};
    PointResolver resolver_;
    FrameTap tap_;
};

}  // namespace engine
