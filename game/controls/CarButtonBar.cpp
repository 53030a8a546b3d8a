/*
 * Keeps the car buttons in step with the level's vehicles. Bind must run first: it stores the HUD
 * pointer through which the other methods reach the level, and builds the id-indexed button table
 * and the slots. The level holds parallel lists of vehicle objects, scripts and buttons;
 * ShowLevelsCarButtons fills the button list from the scripts, SetCarButtonPositions lays it out,
 * and BtnDestroyPressed removes the same index from all three. Switching vehicles goes through the
 * vehicle control panel, which receives the vehicle id.
 */
#include "game/controls/CarButtonBar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "game/controls/HudWidgets.h"
#include "game/controls/TaskDialog.h"
#include "game/controls/TouchManagerScript.h"
#include "game/controls/VehicleControlPanel.h"
#include "game/level/LapTimeManagerScript.h"
#include "game/level/LevelVehicle.h"

#include <algorithm>
#include <cmath>

namespace game {

using HudWidgets::SetAnchoredPosition;
using HudWidgets::SetShown;

namespace {

// With all four slots filled the destroy button moves out past the fourth slot at x 240; with
// fewer it takes 232, close to where that slot would be.
constexpr float kDestroyButtonXBesideFourButtons = 372.0f;
constexpr float kDestroyButtonX = 232.0f;

}  // namespace

void CarButtonBar::Bind(TouchManagerScript& hud) {
    hud_ = &hud;
    // The position in this list is the vehicle id: BtnBigTruck is 0, BtnCrane 3, BtnDrone 26, and
    // a flipped vehicle is its plain id plus 13. Reordering or inserting entries would give
    // vehicles the wrong buttons. The pointers are copied here, so the button fields must be set
    // before Bind.
    ListOfCarBtns = {BtnBigTruck,
                     BtnBulldozer,
                     BtnCaterpillar,
                     BtnCrane,
                     BtnExcavatorWithGrab,
                     BtnExcavatorWithHook,
                     BtnExcavatorWithTelescope,
                     BtnExcavatorWithWreckingBall,
                     BtnForklift,
                     BtnLongTruck,
                     BtnTractor,
                     BtnTruck,
                     BtnVan,
                     BtnBigTruckFlipped,
                     BtnBulldozerFlipped,
                     BtnCaterpillarFlipped,
                     BtnCraneFlipped,
                     BtnExcavatorWithGrabFlipped,
                     BtnExcavatorWithHookFlipped,
                     BtnExcavatorWithTelescopeFlipped,
                     BtnExcavatorWithWreckingBallFlipped,
                     BtnForkliftFlipped,
                     BtnLongTruckFlipped,
                     BtnTractorFlipped,
                     BtnTruckFlipped,
                     BtnVanFlipped,
                     BtnDrone};
    const LapTimeManagerScript* level = hud.LapTimeManager;
    if (!level || level->ListOfActiveCarObjects.size() <= 1) SetShown(BtnDestroy, false);

    // The first three slots share x 80 and step y by 75; the fourth opens a second column level
    // with the first.
    Slot1 = {80.0f, -40.0f};
    Slot2 = {80.0f, -115.0f};
    Slot3 = {80.0f, -190.0f};
    Slot4 = {240.0f, -40.0f};
    ListOfSlots = {Slot1, Slot2, Slot3, Slot4};
}

void CarButtonBar::ShowLevelsCarButtons() {
    LapTimeManagerScript* level = hud_ ? hud_->LapTimeManager : nullptr;
    if (!level) return;
    const auto& cars = level->ListOfActiveCarScripts;
    auto& buttons = level->ListOfActiveCarBtnObjects;
    // Entries are assigned, not appended, so the level's button list must already have one place
    // per vehicle; the shorter list ends the loop.
    for (size_t i = 0; i < cars.size() && i < buttons.size(); ++i) {
        const LevelVehicle* car = cars[i];
        engine::GameObject* button = nullptr;
        if (car && car->Id >= 0 && car->Id < static_cast<int>(ListOfCarBtns.size())) button = ListOfCarBtns[car->Id];
        if (button)
            button->SetActive(true);
        else
            engine::Log::Write("TouchManagerScript: no car button for a listed vehicle");
        // Stored even when null, so that indices still match the vehicle lists.
        buttons[i] = button;
    }
}

void CarButtonBar::BtnVehiclePressed(int id) {
    if (CarButtonsDisabled || !hud_) return;
    hud_->VehicleControls().SetInputButtonsAndSetCamera(id);
}

void CarButtonBar::BtnDestroyPressed() {
    LapTimeManagerScript* level = hud_ ? hud_->LapTimeManager : nullptr;
    if (CarButtonsDisabled || !level) return;
    auto& cars = level->ListOfActiveCarObjects;
    auto& scripts = level->ListOfActiveCarScripts;
    auto& buttons = level->ListOfActiveCarBtnObjects;
    // The index found among the objects also addresses the scripts and buttons, so unequal list
    // lengths are refused below.
    const auto found = std::find(cars.begin(), cars.end(), level->CurrentlyActiveAndInputEnabledCar);
    // Removing the last vehicle would leave nobody to hand the input to.
    if (found == cars.end() || cars.size() < 2 || scripts.size() != cars.size() || buttons.size() != cars.size()) {
        engine::Log::Write("TouchManagerScript: destroy refused, the active vehicle is not one of several listed");
        return;
    }
    // An offset rather than the iterator, because it serves three vectors and the first erase
    // invalidates the iterator.
    const auto i = found - cars.begin();
    // Hidden before the erase; afterwards cars[i] would be the next vehicle or past the end.
    SetShown(cars[i], false);
    cars.erase(cars.begin() + i);
    scripts.erase(scripts.begin() + i);
    SetShown(buttons[i], false);
    buttons.erase(buttons.begin() + i);

    // At least one vehicle is left, since two or more were required above. With A, B, C listed and
    // B active, A takes over and C moves to index 1.
    level->CurrentlyActiveAndInputEnabledCar = cars.front();
    if (scripts.front()) hud_->VehicleControls().SetInputButtonsAndSetCamera(scripts.front()->Id);
    // Later buttons have moved up one index, so each shifts to the slot before its old one; going
    // from four to three also brings the destroy button back from 372 to 232.
    SetCarButtonPositions();
    if (cars.size() <= 1) SetShown(BtnDestroy, false);
    ShowDestroyBtnArrowAnim(false);
    hud_->Task().DeactivateLevelInfoDialogs();
}

void CarButtonBar::SetCarButtonPositions() {
    const LapTimeManagerScript* level = hud_ ? hud_->LapTimeManager : nullptr;
    if (!level) return;
    const auto& buttons = level->ListOfActiveCarBtnObjects;
    if (buttons.size() > ListOfSlots.size())
        engine::Log::Write("TouchManagerScript: " + std::to_string(buttons.size()) + " car buttons but only " +
                           std::to_string(ListOfSlots.size()) + " slots; the rest stay where they are");
    const size_t placed = std::min(buttons.size(), ListOfSlots.size());
    for (size_t i = 0; i < placed; ++i) SetAnchoredPosition(buttons[i], ListOfSlots[i]);
    if (!BtnDestroy) return;
    auto* rect = BtnDestroy->GetComponent<engine::RectTransform>();
    if (!rect) return;
    // The count is capped at the number of slots, so five or more listed buttons also use the wide
    // position.
    rect->anchoredPosition.x = placed == 4 ? kDestroyButtonXBesideFourButtons : kDestroyButtonX;
    // The hint arrow follows the button and points back at it from its right.
    if (auto* arrow = destroyBtnAnim ? destroyBtnAnim->GetComponent<engine::RectTransform>() : nullptr) {
        const float gap = 8.0f;
        // The distance between centres is half of both widths plus the gap: a button at 232 that
        // is 100 wide and an arrow 60 wide give 232 + 80 + 8 = 320. The absolute value keeps this
        // right for a negative arrow width.
        arrow->anchoredPosition = {rect->anchoredPosition.x + (rect->sizeDelta.x + std::abs(arrow->sizeDelta.x)) / 2 + gap,
                                   rect->anchoredPosition.y};
    }
}

void CarButtonBar::MarkActiveCarButton() {
    const LapTimeManagerScript* level = hud_ ? hud_->LapTimeManager : nullptr;
    if (!level) return;
    const LevelVehicle* active = level->CurrentlyActiveAndInputEnabledCarScript;
    for (const engine::GameObject* button : ListOfCarBtns) {
        if (!button || !button->ActiveSelf()) continue;
        if (engine::GameObject* mark = button->FindChild(kActiveMark)) {
            // The id is range-checked before it indexes the table; with no active vehicle every
            // visible mark is switched off.
            const bool driven = active && active->Id >= 0 && active->Id < static_cast<int>(ListOfCarBtns.size()) &&
                                ListOfCarBtns[active->Id] == button;
            // This runs every frame, so SetActive is called only when the state changes.
            if (mark->ActiveSelf() != driven) mark->SetActive(driven);
        }
    }
}

void CarButtonBar::ShowDestroyBtnArrowAnim(bool b) { SetShown(destroyBtnAnim, b); }

void CarButtonBar::Declare(engine::TypeBuilder<CarButtonBar>& t) {
    using T = CarButtonBar;
    // The button table and the slots are not declared here because Bind builds them.
    t.Field("BtnBigTruck", &T::BtnBigTruck)
        .Field("BtnBulldozer", &T::BtnBulldozer)
        .Field("BtnCaterpillar", &T::BtnCaterpillar)
        .Field("BtnCrane", &T::BtnCrane)
        .Field("BtnExcavatorWithGrab", &T::BtnExcavatorWithGrab)
        .Field("BtnExcavatorWithHook", &T::BtnExcavatorWithHook)
        .Field("BtnExcavatorWithTelescope", &T::BtnExcavatorWithTelescope)
        .Field("BtnExcavatorWithWreckingBall", &T::BtnExcavatorWithWreckingBall)
        .Field("BtnForklift", &T::BtnForklift)
        .Field("BtnLongTruck", &T::BtnLongTruck)
        .Field("BtnTractor", &T::BtnTractor)
        .Field("BtnTruck", &T::BtnTruck)
        .Field("BtnVan", &T::BtnVan)
        .Field("BtnBigTruckFlipped", &T::BtnBigTruckFlipped)
        .Field("BtnBulldozerFlipped", &T::BtnBulldozerFlipped)
        .Field("BtnCaterpillarFlipped", &T::BtnCaterpillarFlipped)
        .Field("BtnCraneFlipped", &T::BtnCraneFlipped)
        .Field("BtnExcavatorWithGrabFlipped", &T::BtnExcavatorWithGrabFlipped)
        .Field("BtnExcavatorWithHookFlipped", &T::BtnExcavatorWithHookFlipped)
        .Field("BtnExcavatorWithTelescopeFlipped", &T::BtnExcavatorWithTelescopeFlipped)
        .Field("BtnExcavatorWithWreckingBallFlipped", &T::BtnExcavatorWithWreckingBallFlipped)
        .Field("BtnForkliftFlipped", &T::BtnForkliftFlipped)
        .Field("BtnLongTruckFlipped", &T::BtnLongTruckFlipped)
        .Field("BtnTractorFlipped", &T::BtnTractorFlipped)
        .Field("BtnTruckFlipped", &T::BtnTruckFlipped)
        .Field("BtnVanFlipped", &T::BtnVanFlipped)
        .Field("BtnDrone", &T::BtnDrone)
        .Field("BtnDestroy", &T::BtnDestroy)
        .Field("destroyBtnAnim", &T::destroyBtnAnim);
}

}  // namespace game
