#pragma once

#include "engine/core/ComponentType.h"
#include "engine/core/Vec2.h"

#include <vector>

namespace game {

class TouchManagerScript;

/// The HUD's car buttons, one per vehicle of the level in up to four slots, and the destroy
/// button that removes the vehicle being driven. Lives beside TouchManagerScript, which binds
/// it and forwards the button handlers.
class CarButtonBar : public engine::Component {
public:
    engine::GameObject* BtnBigTruck = nullptr;
    engine::GameObject* BtnBulldozer = nullptr;
    engine::GameObject* BtnCaterpillar = nullptr;
    engine::GameObject* BtnCrane = nullptr;
    engine::GameObject* BtnExcavatorWithGrab = nullptr;
    engine::GameObject* BtnExcavatorWithHook = nullptr;
    engine::GameObject* BtnExcavatorWithTelescope = nullptr;
    engine::GameObject* BtnExcavatorWithWreckingBall = nullptr;
    engine::GameObject* BtnForklift = nullptr;
    engine::GameObject* BtnLongTruck = nullptr;
    engine::GameObject* BtnTractor = nullptr;
    engine::GameObject* BtnTruck = nullptr;
    engine::GameObject* BtnVan = nullptr;
    engine::GameObject* BtnBigTruckFlipped = nullptr;
    engine::GameObject* BtnBulldozerFlipped = nullptr;
    engine::GameObject* BtnCaterpillarFlipped = nullptr;
    engine::GameObject* BtnCraneFlipped = nullptr;
    engine::GameObject* BtnExcavatorWithGrabFlipped = nullptr;
    engine::GameObject* BtnExcavatorWithHookFlipped = nullptr;
    engine::GameObject* BtnExcavatorWithTelescopeFlipped = nullptr;
    engine::GameObject* BtnExcavatorWithWreckingBallFlipped = nullptr;
    engine::GameObject* BtnForkliftFlipped = nullptr;
    engine::GameObject* BtnLongTruckFlipped = nullptr;
    engine::GameObject* BtnTractorFlipped = nullptr;
    engine::GameObject* BtnTruckFlipped = nullptr;
    engine::GameObject* BtnVanFlipped = nullptr;
    engine::GameObject* BtnDrone = nullptr;
    engine::GameObject* BtnDestroy = nullptr;
    /// The arrow that points at the destroy button during some prompts.
    engine::GameObject* destroyBtnAnim = nullptr;

    /// Built when bound: the 27 car buttons indexed by vehicle id.
    std::vector<engine::GameObject*> ListOfCarBtns;
    /// The four car-button positions (reference pixels, anchored), built when bound.
    std::vector<engine::Vec2> ListOfSlots;
    engine::Vec2 Slot1{};
    engine::Vec2 Slot2{};
    engine::Vec2 Slot3{};
    engine::Vec2 Slot4{};
    bool CarButtonsDisabled = false;

    /// At the HUD's creation: builds the button list and the slots; one vehicle needs no
    /// destroy button.
    void Bind(TouchManagerScript& hud);
    /// Level start: shows the car button of every listed vehicle, in list order, and puts it
    /// into the level's slot for that vehicle.
    void ShowLevelsCarButtons();
    /// Switches to the vehicle with this id; each car button passes its own.
    void BtnVehiclePressed(int id);
    /// Removes the active vehicle; the first remaining one takes over.
    void BtnDestroyPressed();
    /// Places the shown car buttons into the slots and moves the destroy button beside them.
    void SetCarButtonPositions();
    void ShowDestroyBtnArrowAnim(bool b);
    /// Every frame: the car button of the vehicle being driven shows its child kActiveMark.
    void MarkActiveCarButton();
    /// The child of a car button that marks the vehicle being driven.
    static constexpr const char* kActiveMark = "Active";

    static void Declare(engine::TypeBuilder<CarButtonBar>& t);

private:
    TouchManagerScript* hud_ = nullptr;
};

}  // namespace game
