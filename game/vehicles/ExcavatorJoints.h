#pragma once

#include <initializer_list>
#include <string>

namespace engine {
class GameObject;
class HingeJoint2D;
class SliderJoint2D;
}  // namespace engine

namespace game {

class BaseCarScript;
struct LevelTuning;

/// What every excavator does with its arm joints: looks them up on its parts (a missing one is
/// logged once, and the excavator drives on without it), stops them, takes a level's speeds.
class ExcavatorJoints {
public:
    static engine::HingeJoint2D* Hinge(const BaseCarScript& owner, engine::GameObject* part, const std::string& field);
    static engine::SliderJoint2D* Slider(const BaseCarScript& owner, engine::GameObject* part, const std::string& field);
    static void Stop(std::initializer_list<engine::HingeJoint2D*> hinges);
    static void Stop(std::initializer_list<engine::SliderJoint2D*> sliders);
    /// The row's boom, stick and grab speeds, where it has them.
    static void ApplyArmSpeeds(const LevelTuning& row, float& speedArm1, float& speedArm2, float& speedGrab);
};

}  // namespace game
