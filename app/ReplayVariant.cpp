/*
 * Derives a replay with altered timing from a recorded one. Apply copies the events, shifts all of
 * them or only the releases, and builds a new script from the copy; `out` is written only on
 * success. Kinds and names map both ways through All and Name, so a new kind has to be added to
 * both for FromName to find it.
 */
#include "app/ReplayVariant.h"

#include <algorithm>
#include <map>
#include <utility>

namespace app {

namespace {

using Event = engine::InputScript::Event;

// A finger and a key are separate things a person holds: "p3" or "kd".
std::string Channel(const Event& e) { return e.isKey ? "k" + e.key : "p" + std::to_string(e.pointer.finger); }
bool IsPress(const Event& e) { return e.isKey ? e.keyDown : e.pointer.type == engine::PointerEvent::Type::Down; }
bool IsRelease(const Event& e) { return e.isKey ? !e.keyDown : e.pointer.type == engine::PointerEvent::Type::Up; }

// Moves each release by `by` frames, pairing it with the open press of its channel. Presses and
// events that are neither press nor release keep their frames. On failure the earlier releases
// have already been moved in `events`.
bool ChangeHolds(int64_t by, std::vector<Event>& events, std::string& error) {
    std::map<std::string, int64_t> pressedAt;        // open presses by channel
    std::map<std::string, int64_t> lastReleaseAt;    // the moved release of each channel
    for (Event& e : events) {
        const std::string channel = Channel(e);
        if (IsPress(e)) {
            // Equality counts as too soon: after a release moved to frame 22, the same channel can
            // be pressed again from frame 23.
            if (const auto it = lastReleaseAt.find(channel); it != lastReleaseAt.end() && it->second >= e.frame) {
                error = "the press of " + channel + " at frame " + std::to_string(e.frame) +
                        " comes too soon after its release at frame " + std::to_string(it->second) +
                        " once holds are changed; press with another finger";
                return false;
            }
            pressedAt[channel] = e.frame;
        } else if (IsRelease(e)) {
            const auto it = pressedAt.find(channel);
            if (it == pressedAt.end()) continue;  // a release of nothing held stays where it is
            // A hold lasts at least one frame. Pressed at 10 and released at 14, it ends at 22
            // with +8; with -8 the sum is 6, which is raised to 11.
            e.frame = std::max(it->second + 1, e.frame + by);
            lastReleaseAt[channel] = e.frame;
            pressedAt.erase(it);
        }
    }
    return true;
}

}  // namespace

std::vector<ReplayVariant::Kind> ReplayVariant::All() {
    return {Kind::AsRecorded, Kind::Later, Kind::HeldLonger, Kind::HeldShorter};
}

const char* ReplayVariant::Name(Kind kind) {
    switch (kind) {
        case Kind::AsRecorded: return "AsRecorded";
        case Kind::Later: return "Later";
        case Kind::HeldLonger: return "HeldLonger";
        case Kind::HeldShorter: return "HeldShorter";
    }
    return "";
}

bool ReplayVariant::FromName(const std::string& name, Kind& kind) {
    for (const Kind k : All())
        if (name == Name(k)) {
            kind = k;
            return true;
        }
    return false;
}

bool ReplayVariant::Apply(Kind kind, const engine::InputScript& script, engine::InputScript& out, std::string& error) {
    std::vector<Event> events = script.Events();
    switch (kind) {
        case Kind::AsRecorded: break;
        case Kind::Later:
            for (Event& e : events) e.frame += kDelayFrames;
            break;
        case Kind::HeldLonger:
            if (!ChangeHolds(kHoldFrames, events, error)) return false;
            break;
        case Kind::HeldShorter:
            if (!ChangeHolds(-kHoldFrames, events, error)) return false;
            break;
    }
    out = engine::InputScript(std::move(events));
    return true;
}

}  // namespace app
