/*
 * Turns presses on the HUD's buttons into flags of the level's ControlState and, when a vehicle is
 * chosen, switches buttons, panels, camera and input over to it. The level is reached through
 * hud_, which Bind sets; without it, or without its LapTimeManager, presses and vehicle changes
 * have no effect. What a vehicle shows comes from LevelSetupTable, looked up by vehicle id.
 * SetInputButtonsAndSetCamera stores the active vehicle on the level, and
 * ShowActiveVehiclesPictures reads it back from there.
 */
#include "game/controls/VehicleControlPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "game/camera/CameraScript.h"
#include "game/controls/HudWidgets.h"
#include "game/controls/LevelSetupTable.h"
#include "game/controls/TouchManagerScript.h"
#include "game/level/ControlState.h"
#include "game/level/LapTimeManagerScript.h"
#include "game/level/LevelVehicle.h"

#include <algorithm>

namespace game {

using HudWidgets::SetShown;

// Looked up again on every call rather than kept, so a LapTimeManager that is replaced is picked
// up at once. Callers must test for null.
ControlState* VehicleControlPanel::State() const {
    return hud_ && hud_->LapTimeManager ? &hud_->LapTimeManager->Controls : nullptr;
}

// The member pointer selects the bool to write, so one guard serves all the plain handlers. A flag
// that is true when the buttons get disabled stays true through a release made in that time.
void VehicleControlPanel::SetControlFlag(bool ControlState::*flag, bool value) {
    ControlState* state = State();
    if (state && !VehicleControlButtonsDisabled) state->*flag = value;
}

using S = ControlState;

// These pairs hold a flag true from press to release. Nothing is counted, so a second press before
// the release changes nothing.
void VehicleControlPanel::BtnLeftPressed() { SetControlFlag(&S::BtnLeftTouched, true); }
void VehicleControlPanel::BtnLeftReleased() { SetControlFlag(&S::BtnLeftTouched, false); }
void VehicleControlPanel::BtnRightPressed() { SetControlFlag(&S::BtnRightTouched, true); }
void VehicleControlPanel::BtnRightReleased() { SetControlFlag(&S::BtnRightTouched, false); }
void VehicleControlPanel::BtnCircleDownPressed() { SetControlFlag(&S::BtnCircleDownTouched, true); }
void VehicleControlPanel::BtnCircleDownReleased() { SetControlFlag(&S::BtnCircleDownTouched, false); }
void VehicleControlPanel::BtnCircleLeftPressed() { SetControlFlag(&S::BtnCircleLeftTouched, true); }
void VehicleControlPanel::BtnCircleLeftReleased() { SetControlFlag(&S::BtnCircleLeftTouched, false); }
void VehicleControlPanel::BtnCircleRightPressed() { SetControlFlag(&S::BtnCircleRightTouched, true); }
void VehicleControlPanel::BtnCircleRightReleased() { SetControlFlag(&S::BtnCircleRightTouched, false); }
void VehicleControlPanel::BtnCircleUpPressed() { SetControlFlag(&S::BtnCircleUpTouched, true); }
void VehicleControlPanel::BtnCircleUpReleased() { SetControlFlag(&S::BtnCircleUpTouched, false); }
void VehicleControlPanel::BtnLeftPanelDownPressed() { SetControlFlag(&S::BtnLeftPanelDownTouched, true); }
void VehicleControlPanel::BtnLeftPanelDownReleased() { SetControlFlag(&S::BtnLeftPanelDownTouched, false); }
void VehicleControlPanel::BtnLeftPanelUpPressed() { SetControlFlag(&S::BtnLeftPanelUpTouched, true); }
void VehicleControlPanel::BtnLeftPanelUpReleased() { SetControlFlag(&S::BtnLeftPanelUpTouched, false); }
void VehicleControlPanel::BtnRightPanelDownPressed() { SetControlFlag(&S::BtnRightPanelDownTouched, true); }
void VehicleControlPanel::BtnRightPanelDownReleased() { SetControlFlag(&S::BtnRightPanelDownTouched, false); }
void VehicleControlPanel::BtnRightPanelUpPressed() { SetControlFlag(&S::BtnRightPanelUpTouched, true); }
void VehicleControlPanel::BtnRightPanelUpReleased() { SetControlFlag(&S::BtnRightPanelUpTouched, false); }
// The second pair of right panel buttons has flags of its own, apart from the first pair's.
void VehicleControlPanel::BtnRightPanelDown2Pressed() { SetControlFlag(&S::BtnRightPanelDown2Touched, true); }
void VehicleControlPanel::BtnRightPanelDown2Released() { SetControlFlag(&S::BtnRightPanelDown2Touched, false); }
void VehicleControlPanel::BtnRightPanelUp2Pressed() { SetControlFlag(&S::BtnRightPanelUp2Touched, true); }
void VehicleControlPanel::BtnRightPanelUp2Released() { SetControlFlag(&S::BtnRightPanelUp2Touched, false); }

// Repeats the guard of SetControlFlag because flag and count must change together or not at all.
// The count tells a new press from a held one: press, release, press raises it by 2, while the
// flag alone just reads true again.
void VehicleControlPanel::BtnGrabItemPressed() {
    ControlState* state = State();
    if (VehicleControlButtonsDisabled || !state) return;
    state->BtnGrabItemTouched = true;
    ++state->TouchIdGrabItem;
}
// Leaves the count alone; only a press moves it.
void VehicleControlPanel::BtnGrabItemReleased() { SetControlFlag(&S::BtnGrabItemTouched, false); }

// The flag says that the button is held, not that the brake is on: that is the vehicle's
// HandbrakeIsOn, which selects the picture.
void VehicleControlPanel::BtnHandbrakePressed() {
    ControlState* state = State();
    if (VehicleControlButtonsDisabled || !state) return;
    state->BtnHandbrakeTouched = true;
    ++state->TouchIdHandbrake;
}
void VehicleControlPanel::BtnHandbrakeReleased() { SetControlFlag(&S::BtnHandbrakeTouched, false); }

// Follows the chain from hud_ to the level, its active vehicle and that vehicle's table row. A gap
// anywhere leaves all pictures as they were.
void VehicleControlPanel::ShowActiveVehiclesPictures() {
    const LapTimeManagerScript* level = hud_ ? hud_->LapTimeManager : nullptr;
    const LevelVehicle* car = level ? level->CurrentlyActiveAndInputEnabledCarScript : nullptr;
    const LevelSetupTable::VehicleRow* row = car ? LevelSetupTable::Row(car->Id) : nullptr;
    if (!row) return;
    // Only the vehicles whose row says so carry the grab picture on the grab button; only a
    // level's handbrake has its picture.
    const std::string& grab = car->ItemIsGrabbed ? TextureGrabClosed : TextureGrabOpen;
    if (BtnGrabItemSourceImage && row->refreshGrabPicture) BtnGrabItemSourceImage->picture = grab;
    // The crane's and the drone's panels serve only hook vehicles: theirs always show the hook.
    for (engine::Image* image : PanelGrabItemImages)
        if (image) image->picture = grab;
    // Asks the same question that decides whether SetInputButtonsAndSetCamera shows the button, so
    // picture and button agree.
    if (BtnHandbrakeSourceImage && LevelSetupTable::HasHandbrake(car->Id, level->WorldNumber, level->LevelNumber))
        BtnHandbrakeSourceImage->picture = car->HandbrakeIsOn ? TextureHandbrakeOn : TextureHandbrakeOff;
}

// Everything is checked before anything changes: with an unknown id, no level, or no such vehicle
// in the level, the previous vehicle keeps its controls, camera and input.
void VehicleControlPanel::SetInputButtonsAndSetCamera(int id) {
    LapTimeManagerScript* level = hud_ ? hud_->LapTimeManager : nullptr;
    const LevelSetupTable::VehicleRow* row = LevelSetupTable::Row(id);
    if (!row || !level) return;
    const auto& scripts = level->ListOfActiveCarScripts;
    // The list may hold null entries, which are skipped. If two vehicles shared an id, the first
    // would be taken. The iterator is kept because its position is needed again at the hand-over.
    const auto found = std::find_if(scripts.begin(), scripts.end(), [id](const LevelVehicle* s) { return s && s->Id == id; });
    // The table can know a vehicle that this level does not contain. Only this case is logged; an
    // id without a row returns silently above.
    if (found == scripts.end()) {
        engine::Log::Write("TouchManagerScript: no vehicle with id " + std::to_string(id) + " in this level");
        return;
    }
    LevelVehicle& car = **found;
    const int world = level->WorldNumber;
    const int levelNumber = level->LevelNumber;

    // Hidden first, then shown again where the level has one, as a switch always did.
    SetShown(BtnHandbrake, false);
    // The handbrake depends on world and level as well as on the vehicle, so it is not part of the
    // layout's controls below.
    if (LevelSetupTable::HasHandbrake(id, world, levelNumber)) SetShown(BtnHandbrake, true);
    const LevelSetupTable::Controls controls = LevelSetupTable::ControlsOf(row->layout);

    // The camera is optional; without one the buttons and the input still change over.
    if (CameraScript* camera = level->ScriptForCamera) {
        const LevelSetupTable::Framing& f = row->framing;
        camera->SetCamera(car.CameraTarget, f.size, f.distX, f.distY);
        // The row's general framing has already been set; where this vehicle has an exception in
        // this level, a second call with the same target follows, so the exception's numbers come
        // last.
        if (const auto exception = LevelSetupTable::CameraException(id, world, levelNumber))
            camera->SetCamera(car.CameraTarget, exception->size, exception->distX, exception->distY);
    }

    // Each flag is passed on whether true or false, so controls missing from the new layout are
    // hidden and none of the previous vehicle's remain.
    SetShown(DroneUIPanel, controls.dronePanel);
    SetShown(CraneUIPanel, controls.cranePanel);
    SetShown({BtnLeft, BtnRight}, controls.drive);
    SetShown({BtnCircleDown, BtnCircleLeft, BtnCircleRight, BtnCircleUp}, controls.circle);
    SetShown(BtnGrabItem, controls.grab);
    SetShown({BtnLeftPanelDown, BtnLeftPanelUp}, controls.leftPanel);
    SetShown(BtnRightPanelDown, controls.rightPanel);
    SetShown(BtnRightPanelDown2, controls.rightPanel2);
    SetShown(BtnRightPanelUp, controls.rightPanel);
    SetShown(BtnRightPanelUp2, controls.rightPanel2);

    // Hand-over: the chosen vehicle alone gets the input. The pressed flags stay as they are.
    const auto& cars = level->ListOfActiveCarObjects;
    const auto index = found - scripts.begin();
    // The object list is taken to run parallel to the script list: a script found at position 2
    // takes cars[2]. If only two objects are listed, position 2 is out of range and the vehicle's
    // own game object is used instead.
    level->CurrentlyActiveAndInputEnabledCar = static_cast<size_t>(index) < cars.size() ? cars[index] : &car.gameObject();
    level->CurrentlyActiveAndInputEnabledCarScript = &car;
    // Must come before the next line; run after it, the sweep would take the input from the chosen
    // vehicle too.
    level->SetAllCarInputEnablesFalse();
    car.InputEnabled = true;
    // Comes last because it reads the active script stored above; any earlier it would draw the
    // previous vehicle's state.
    ShowActiveVehiclesPictures();
}

// Each field is declared under its member's own name. VehicleControlButtonsDisabled and hud_ are
// left out: the first starts false and is set at run time, the second comes from Bind.
void VehicleControlPanel::Declare(engine::TypeBuilder<VehicleControlPanel>& t) {
    using T = VehicleControlPanel;
    t.Field("BtnLeft", &T::BtnLeft)
        .Field("BtnRight", &T::BtnRight)
        .Field("BtnCircleDown", &T::BtnCircleDown)
        .Field("BtnCircleLeft", &T::BtnCircleLeft)
        .Field("BtnCircleRight", &T::BtnCircleRight)
        .Field("BtnCircleUp", &T::BtnCircleUp)
        .Field("BtnLeftPanelDown", &T::BtnLeftPanelDown)
        .Field("BtnLeftPanelUp", &T::BtnLeftPanelUp)
        .Field("BtnRightPanelDown", &T::BtnRightPanelDown)
        .Field("BtnRightPanelUp", &T::BtnRightPanelUp)
        .Field("BtnRightPanelDown2", &T::BtnRightPanelDown2)
        .Field("BtnRightPanelUp2", &T::BtnRightPanelUp2)
        .Field("BtnGrabItem", &T::BtnGrabItem)
        .Field("BtnHandbrake", &T::BtnHandbrake)
        .Field("DroneUIPanel", &T::DroneUIPanel)
        .Field("CraneUIPanel", &T::CraneUIPanel)
        .Field("BtnGrabItemSourceImage", &T::BtnGrabItemSourceImage)
        .Field("PanelGrabItemImages", &T::PanelGrabItemImages)
        .Field("TextureGrabClosed", &T::TextureGrabClosed)
        .Field("TextureGrabOpen", &T::TextureGrabOpen)
        .Field("BtnHandbrakeSourceImage", &T::BtnHandbrakeSourceImage)
        .Field("TextureHandbrakeOff", &T::TextureHandbrakeOff)
        .Field("TextureHandbrakeOn", &T::TextureHandbrakeOn);
}

}  // namespace game
