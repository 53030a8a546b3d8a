#include "game/vehicles/BigTruckScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/HingeJoint2D.h"
#include "game/controls/TouchManagerScript.h"
#include "game/vehicles/JointMotorButtons.h"
#include "game/vehicles/VehicleTexts.h"

namespace game {

namespace {

const LevelTuning kTuning[] = {
    {.World = 4, .Levels = {3}, .Torque = 250},
    {.World = 6, .Levels = {4}, .Torque = 225},
    {.World = 9, .Levels = {12}, .LoaderSpeed = 10},
};

const TaskPrompt kPrompts[] = {
    {.World = 1, .Levels = {3}, .Text = VehicleTexts::kDriveTruckToTarget},
    {.World = 2, .Levels = {1, 3}, .Text = VehicleTexts::kDriveTruckToTarget},
    {.World = 3, .Levels = {9}, .Text = VehicleTexts::kDriveTruckToTarget},
    {.World = 4, .Levels = {3, 8}, .Text = VehicleTexts::kDriveTruckToTarget},
    {.World = 5, .Levels = {1}, .Text = VehicleTexts::kDriveTruckToTarget},
    {.World = 6, .Levels = {1, 4}, .Text = VehicleTexts::kDriveTruckToTarget},
    {.World = 7, .Levels = {3}, .Text = VehicleTexts::kDriveTruckToTarget},
};

}  // namespace

void BigTruckScript::Declare(engine::TypeBuilder<BigTruckScript>& t) {
    t.Field("Loader", &BigTruckScript::Loader)
        .Field("RimFrontWheel", &BigTruckScript::RimFrontWheel)
        .Field("RimRearWheel", &BigTruckScript::RimRearWheel)
        .Field("LoaderUp", &BigTruckScript::LoaderUp)
        .Field("LoaderDown", &BigTruckScript::LoaderDown)
        .Field("Left", &BigTruckScript::Left)
        .Field("Right", &BigTruckScript::Right)
        .Field("Handbrake", &BigTruckScript::Handbrake)
        .Field("TouchIdCheckHandbrake", &BigTruckScript::TouchIdCheckHandbrake)
        .Field("LoaderSpeed", &BigTruckScript::LoaderSpeed, 0.0);
}

void BigTruckScript::Awake() {
    BaseCarScript::Awake();
    SetDriveNumbers(0, 6.5f, 200.0f, 0.75f);
    LoaderSpeed = 25.0f;
    hingeLoader = Loader ? Loader->GetComponent<engine::HingeJoint2D>() : nullptr;
    if (!hingeLoader) engine::Log::Write("BigTruckScript: " + gameObject().Path() + " has no Loader with a HingeJoint2D");
}

void BigTruckScript::Start() {
    SetCenterOfMassFromMarker();
    if (const LevelTuning* row = ApplyLevelTuning(kTuning); row && row->LoaderSpeed) LoaderSpeed = *row->LoaderSpeed;
}

void BigTruckScript::FixedUpdate() {
    if (!DriveStep({Left, Right, &Handbrake, &TouchIdCheckHandbrake})) return;
    const TouchManagerScript& hud = *Hud();
    LoaderUp = hud.BtnRightPanelUpTouched;
    LoaderDown = hud.BtnRightPanelDownTouched;
    // The bed pivots at its rear, so lifting it is counter-clockwise; down wins when both are held.
    JointMotorButtons::Drive(hingeLoader, LoaderUp, LoaderDown, LoaderSpeed);
}

void BigTruckScript::Update() {
    MoveRimToWheel(RimFrontWheel, 0);
    MoveRimToWheel(RimRearWheel, 1);
    ShowTaskPrompts(kPrompts);
}

void BigTruckScript::DisableAllMovements() {
    BaseCarScript::DisableAllMovements();
    if (hingeLoader) hingeLoader->setMotorSpeed(0.0f);
}

}  // namespace game
