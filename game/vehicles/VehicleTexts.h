#pragma once

namespace game {

/// The task prompts road vehicles show once their load is complete. The game's texts are
/// Chinese and used as written.
class VehicleTexts {
public:
    /// Drive the truck to the target position.
    static constexpr const char* kDriveTruckToTarget = "将卡车开到目标位置。";
    /// Drive the truck to the destination; the red button clears the wrecking-ball vehicle away.
    static constexpr const char* kDriveTruckPastWreckingBall =
        "驾驶卡车到达目的地。如果需要，请使用红色按钮让那个载着破拆球的车辆让路。";
    /// Drive the truck to the destination; the red button clears the other vehicles away.
    static constexpr const char* kDriveTruckPastOthers = "驾驶卡车到达目的地。如果需要，请使用红色按钮让其他车辆让路。";
    /// Load the stones onto the other truck.
    static constexpr const char* kLoadStonesOntoOtherTruck = "把石头装到另一辆卡车上。";
    /// Drive the truck under the crane and move the objects onto their outlines (no full stop).
    static constexpr const char* kDriveTruckUnderCrane = "将卡车开到起重机下，并按照物体的轮廓移动物体";
    /// Drive the van to the destination.
    static constexpr const char* kDriveVanToTarget = "驾驶面包车到达目的地。";
};

}  // namespace game
