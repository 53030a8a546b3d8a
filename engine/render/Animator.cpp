/*
 * Plays one of two keyframe clips, picked by a boolean, on the object's local transform. SetBool
 * switches clips, rewinds the shared clock clipTime_ and updates the renderers at once, while the
 * transform follows in the next LateUpdate. There the clock advances, Locate turns it into a key
 * index and a blend, and Sample applies that one position to the three tracks. Start reports
 * malformed clips but does not repair them.
 */
#include "engine/render/Animator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

/// Where `time` falls between keys: the key before it and the blend towards the next.
struct KeySpan {
    size_t index = 0;
    float blend = 0;
};

// Times outside the keys clamp to the first or last key. With keys 0, 1, 3 and time 2, upper_bound
// finds index 2, so the result is key 1 with blend (2 - 1) / 2 = 0.5.
KeySpan Locate(const std::vector<float>& times, float time) {
    if (times.size() < 2 || time <= times.front()) return {0, 0};
    if (time >= times.back()) return {times.size() - 1, 0};
    const size_t next = static_cast<size_t>(std::upper_bound(times.begin(), times.end(), time) - times.begin());
    const float span = times[next] - times[next - 1];
    // With rising times the span is above zero here; the guard matters for keys out of order.
    return {next - 1, span > 0 ? (time - times[next - 1]) / span : 1.0f};
}

template <class T>
T Sample(const std::vector<T>& values, KeySpan at) {
    // The last key has no successor to blend with, so its value is held.
    if (at.index + 1 >= values.size()) return values[at.index];
    const T& a = values[at.index];
    const T& b = values[at.index + 1];
    return a + (b - a) * at.blend;
}

/// A track is used only when it has one value per key.
template <class T>
bool Usable(const std::vector<T>& track, const std::vector<float>& times) {
    // Equal sizes also keep Sample in range, because Locate's index stays below times.size().
    return !times.empty() && track.size() == times.size();
}

}  // namespace

bool Animator::KnownParameter(const std::string& name) const { return name == parameter; }

void Animator::SetBool(const std::string& name, bool newValue) {
    if (!KnownParameter(name)) {
        if (!warned_) Log::Write("Animator on " + gameObject().Path() + ": no parameter \"" + name + "\"");
        warned_ = true;
        return;
    }
    // Setting the same value again must not rewind the clip, so callers may set it every frame.
    if (newValue == value) return;
    value = newValue;
    clipTime_ = 0.0f;
    ApplyVisibility();
}

bool Animator::GetBool(const std::string& name) const { return KnownParameter(name) && value; }

void Animator::Start() {
    const std::string where = "Animator on " + gameObject().Path() + ": ";
    auto check = [&](const char* clip, const std::vector<float>& times, size_t positions, size_t rotations,
                     size_t scales) {
        if (!std::is_sorted(times.begin(), times.end()))
            Log::Write(where + clip + "Times must rise; keys are read as given");
        // An empty track is legal and passes silently.
        for (auto [name, size] : {std::pair{"Positions", positions}, {"Rotations", rotations}, {"Scales", scales}})
            if (size != 0 && size != times.size())
                Log::Write(where + clip + name + " has " + std::to_string(size) + " keys for " +
                           std::to_string(times.size()) + " times; track ignored");
    };
    check("on", onTimes, onPositions.size(), onRotations.size(), onScales.size());
    check("off", offTimes, offPositions.size(), offRotations.size(), offScales.size());
    // SetBool applies visibility only on a change, so the starting value needs this call.
    ApplyVisibility();
}

void Animator::ApplyVisibility() {
    const bool visible = value ? onVisible : offVisible;
    for (Renderer* r : gameObject().GetComponentsInChildren<Renderer>(true)) r->SetEnabled(visible);
}

void Animator::LateUpdate() {
    const std::vector<float>& times = value ? onTimes : offTimes;
    if (times.empty()) return;
    clipTime_ += Time::deltaTime();
    const float length = times.back();
    // Five seconds into a two-second loop becomes 1. A zero length is kept away from fmod, which
    // would give NaN. Without looping the clock runs on and Locate holds the last key.
    if ((value ? onLoop : offLoop) && length > 0 && clipTime_ >= length) clipTime_ = std::fmod(clipTime_, length);

    const KeySpan at = Locate(times, clipTime_);
    Transform& t = transform();
    const auto& positions = value ? onPositions : offPositions;
    const auto& rotations = value ? onRotations : offRotations;
    const auto& scales = value ? onScales : offScales;
    if (Usable(positions, times)) t.SetLocalPosition(Sample(positions, at));
    // Degrees blend as plain numbers: halfway from 350 to 10 is 180, not 0.
    if (Usable(rotations, times)) t.SetLocalRotation(Sample(rotations, at));
    if (Usable(scales, times)) t.SetLocalScale(Sample(scales, at));
}

void Animator::Declare(TypeBuilder<Animator>& t) {
    t.Field("parameter", &Animator::parameter).Field("value", &Animator::value);
    t.Field("onTimes", &Animator::onTimes)
        .Field("onPositions", &Animator::onPositions)
        .Field("onRotations", &Animator::onRotations)
        .Field("onScales", &Animator::onScales)
        .Field("onLoop", &Animator::onLoop)
        .Field("onVisible", &Animator::onVisible);
    t.Field("offTimes", &Animator::offTimes)
        .Field("offPositions", &Animator::offPositions)
        .Field("offRotations", &Animator::offRotations)
        .Field("offScales", &Animator::offScales)
        .Field("offLoop", &Animator::offLoop)
        .Field("offVisible", &Animator::offVisible);
}

}  // namespace engine
