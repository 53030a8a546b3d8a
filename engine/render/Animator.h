#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Vec2.h"

#include <string>
#include <vector>

namespace engine {

/// An animation controller with one boolean parameter choosing between two keyframe clips,
/// "on" (parameter true) and "off" (false). A clip moves, rotates and scales the object's
/// local transform by linear keyframes and can show or hide the renderers of the object and
/// its children. A change of the parameter starts the other clip from its first key.
///
/// Each clip is a list of key times (seconds of scaled time, rising) and up to three tracks
/// with one value per key; an empty track leaves that part of the transform alone. A looping
/// clip wraps at its last key; one that does not loop holds its last key.
class Animator : public Component {
public:
    /// The parameter's name and value (its default until SetBool).
    std::string parameter = "isActive";
    bool value = false;

    std::vector<float> onTimes;
    std::vector<Vec2> onPositions;
    std::vector<float> onRotations;  // degrees
    std::vector<Vec2> onScales;
    bool onLoop = true;
    bool onVisible = true;

    std::vector<float> offTimes;
    std::vector<Vec2> offPositions;
    std::vector<float> offRotations;  // degrees
    std::vector<Vec2> offScales;
    bool offLoop = true;
    bool offVisible = true;

    /// Setting another name than `parameter` logs once and changes nothing.
    void SetBool(const std::string& name, bool newValue);
    /// False for another name than `parameter`.
    bool GetBool(const std::string& name) const;
    /// Seconds into the clip playing now.
    float ClipTime() const { return clipTime_; }

    /// Checks the clips (logging unusable tracks) and shows or hides for the starting value.
    void Start() override;
    /// After the game's Update, so a parameter set this frame shows this frame.
    void LateUpdate() override;

    static void Declare(TypeBuilder<Animator>& t);

private:
    void ApplyVisibility();
    bool KnownParameter(const std::string& name) const;

    float clipTime_ = 0.0f;
    bool warned_ = false;
};

}  // namespace engine
