#include "game/vehicles/BigTruckFlippedScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/HingeJoint2D.h"
#include "game/controls/TouchManagerScript.h"
#include "game/vehicles/JointMotorButtons.h"
#include "game/vehicles/VehicleTexts.h"

namespace game {

namespace {

const LevelTuning kTuning[] = {
    {.World = 5, .Levels = {4}, .Torque = 250},
    {.World = 8, .Levels = {4}, .Torque = 250},
};

const TaskPrompt kPrompts[] = {
    {.World = 1, .Levels = {8}, .Text = VehicleTexts::kLoadStonesOntoOtherTruck},
    {.World = 2, .Levels = {3, 10}, .Text = VehicleTexts::kDriveTruckToTarget},
    {.World = 4, .Levels = {2}, .Text = VehicleTexts::kDriveTruckToTarget},
    {.World = 5, .Levels = {4, 8}, .Text = VehicleTexts::kDriveTruckToTarget},
    {.World = 6, .Levels = {6}, .Text = VehicleTexts::kDriveTruckToTarget},
    {.World = 7, .Levels = {11}, .Text = VehicleTexts::kDriveTruckToTarget},
    {.World = 8, .Levels = {4}, .Text = VehicleTexts::kDriveTruckToTarget},
};

}  // namespace

void BigTruckFlippedScript::Declare(engine::TypeBuilder<BigTruckFlippedScript>& t) {
    t.Field("Loader", &BigTruckFlippedScript::Loader)
        .Field("RimFrontWheel", &BigTruckFlippedScript::RimFrontWheel)
        .Field("RimRearWheel", &BigTruckFlippedScript::RimRearWheel)
        .Field("LoaderUp", &BigTruckFlippedScript::LoaderUp)
        .Field("LoaderDown", &BigTruckFlippedScript::LoaderDown)
        .Field("Left", &BigTruckFlippedScript::Left)
        .Field("Right", &BigTruckFlippedScript::Right)
        .Field("Handbrake", &BigTruckFlippedScript::Handbrake)
        .Field("TouchIdCheckHandbrake", &BigTruckFlippedScript::TouchIdCheckHandbrake);
}

void BigTruckFlippedScript::Awake() {
    BaseCarScript::Awake();
    SetDriveNumbers(13, 6.5f, 200.0f, 0.75f);
    hingeLoader = Loader ? Loader->GetComponent<engine::HingeJoint2D>() : nullptr;
    if (!hingeLoader)
        engine::Log::Write("BigTruckFlippedScript: " + gameObject().Path() + " has no Loader with a HingeJoint2D");
}

void BigTruckFlippedScript::Start() {
    SetCenterOfMassFromMarker();
    ApplyLevelTuning(kTuning);
}

void BigTruckFlippedScript::FixedUpdate() {
    if (!DriveStep({Left, Right, &Handbrake, &TouchIdCheckHandbrake})) return;
    const TouchManagerScript& hud = *Hud();
    LoaderUp = hud.BtnRightPanelUpTouched;
    LoaderDown = hud.BtnRightPanelDownTouched;
    // The mirrored bed lifts clockwise; down wins when both are held.
    JointMotorButtons::Drive(hingeLoader, LoaderUp, LoaderDown, -kLoaderSpeed);
}

void BigTruckFlippedScript::Update() {
    MoveRimToWheel(RimFrontWheel, 0);
    MoveRimToWheel(RimRearWheel, 1);
    ShowTaskPrompts(kPrompts);
}

void BigTruckFlippedScript::DisableAllMovements() {
    BaseCarScript::DisableAllMovements();
    if (hingeLoader) hingeLoader->setMotorSpeed(0.0f);
}

}  // namespace game
