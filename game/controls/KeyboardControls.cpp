/*
 * Polls the keyboard once a frame and forwards key presses to the HUD component on the same
 * object, in three passes: control keys, vehicle switching, then pause and info. Control keys run
 * from a table that pairs each key with a button and its two handlers. Vehicle switching goes by
 * position in the level's list of active cars and ends in the HUD's car button handler. Nothing is
 * polled until the HUD has all its parts.
 */
#include "game/controls/KeyboardControls.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/controls/LevelTimer.h"
#include "game/controls/TouchManagerScript.h"
#include "game/controls/VehicleControlPanel.h"
#include "game/level/LapTimeManagerScript.h"
#include "game/level/LevelVehicle.h"

#include <algorithm>
#include <string>

namespace game {

// Members are stored as pointers to members, so one static table serves whatever panel the HUD
// supplies at the time of the call.
struct KeyboardControls::Binding {
    const char* key;
    engine::GameObject* VehicleControlPanel::*button;
    void (VehicleControlPanel::*press)();
    void (VehicleControlPanel::*release)();
    /// The crane's and the drone's panels, where they stand in for the button (a stick or a
    /// button of their own); the key then acts while such a panel is shown.
    std::array<engine::GameObject* VehicleControlPanel::*, 2> panels{};
};

namespace {

using T = VehicleControlPanel;
const char* const kSlotKeys[] = {"1", "2", "3", "4"};
// Together with the binding table these are the keys that count as a touch, so a new game key has
// to be added here too.
const char* const kAllGameKeys[] = {"tab", "escape", "p", "i", "1", "2", "3", "4"};
constexpr std::array<engine::GameObject* T::*, 2> kBothPanels{&T::CraneUIPanel, &T::DroneUIPanel};
// The second entry is left null, which is why the lookup tests each pointer before using it.
constexpr std::array<engine::GameObject* T::*, 2> kDronePanel{&T::DroneUIPanel};

bool Shown(const engine::GameObject* object) { return object && object->ActiveInHierarchy(); }

}  // namespace

const std::array<KeyboardControls::Binding, 16>& KeyboardControls::Bindings() {
    // Rows without a panel list get two null entries: w, for example, acts only while its own
    // circle arrow is shown, whereas t also acts while the crane or drone panel is up.
    static const std::array<Binding, 16> bindings{{
        {"a", &T::BtnLeft, &T::BtnLeftPressed, &T::BtnLeftReleased, kBothPanels},
        {"left", &T::BtnLeft, &T::BtnLeftPressed, &T::BtnLeftReleased, kBothPanels},
        {"d", &T::BtnRight, &T::BtnRightPressed, &T::BtnRightReleased, kBothPanels},
        {"right", &T::BtnRight, &T::BtnRightPressed, &T::BtnRightReleased, kBothPanels},
        {"w", &T::BtnCircleUp, &T::BtnCircleUpPressed, &T::BtnCircleUpReleased},
        {"s", &T::BtnCircleDown, &T::BtnCircleDownPressed, &T::BtnCircleDownReleased},
        {"q", &T::BtnCircleLeft, &T::BtnCircleLeftPressed, &T::BtnCircleLeftReleased},
        {"e", &T::BtnCircleRight, &T::BtnCircleRightPressed, &T::BtnCircleRightReleased},
        {"r", &T::BtnLeftPanelUp, &T::BtnLeftPanelUpPressed, &T::BtnLeftPanelUpReleased, kDronePanel},
        {"f", &T::BtnLeftPanelDown, &T::BtnLeftPanelDownPressed, &T::BtnLeftPanelDownReleased, kDronePanel},
        {"t", &T::BtnRightPanelUp, &T::BtnRightPanelUpPressed, &T::BtnRightPanelUpReleased, kBothPanels},
        {"g", &T::BtnRightPanelDown, &T::BtnRightPanelDownPressed, &T::BtnRightPanelDownReleased, kBothPanels},
        {"y", &T::BtnRightPanelUp2, &T::BtnRightPanelUp2Pressed, &T::BtnRightPanelUp2Released},
        {"h", &T::BtnRightPanelDown2, &T::BtnRightPanelDown2Pressed, &T::BtnRightPanelDown2Released},
        {"space", &T::BtnGrabItem, &T::BtnGrabItemPressed, &T::BtnGrabItemReleased, kBothPanels},
        {"b", &T::BtnHandbrake, &T::BtnHandbrakePressed, &T::BtnHandbrakeReleased},
    }};
    return bindings;
}

void KeyboardControls::Awake() {
    hud_ = gameObject().GetComponent<TouchManagerScript>();
    if (!hud_) engine::Log::Write("KeyboardControls: no TouchManagerScript on \"" + gameObject().Name() + "\"; keys do nothing");
}

void KeyboardControls::Update() {
    if (!hud_ || !hud_->HasAllParts()) return;
    const engine::Input& input = engine::Engine::Current().GetInput();
    // Looks at the keys alone, not at whether their buttons are shown, so a key whose button is
    // hidden still counts as a touch. It is noted before the key's own handler runs.
    const bool anyKey = std::any_of(Bindings().begin(), Bindings().end(), [&](const Binding& b) { return input.GetKeyDown(b.key); }) ||
                        std::any_of(std::begin(kAllGameKeys), std::end(kAllGameKeys), [&](const char* k) { return input.GetKeyDown(k); });
    if (anyKey) hud_->NoteTouch();
    UpdateControlKeys();
    UpdateVehicleKeys();
    UpdateGameKeys();
}

void KeyboardControls::UpdateControlKeys() {
    const engine::Input& input = engine::Engine::Current().GetInput();
    const auto& bindings = Bindings();
    VehicleControlPanel& panel = hud_->VehicleControls();
    for (size_t i = 0; i < bindings.size(); ++i) {
        const Binding& b = bindings[i];
        if (pressed_[i] && input.GetKeyUp(b.key)) {
            pressed_[i] = false;
            (panel.*b.release)();
        }
        // Visibility covers the whole hierarchy, so a button that is active under a hidden parent
        // does not count as shown. On the drone, r can act through DroneUIPanel even though
        // BtnLeftPanelUp is hidden.
        const bool shown = Shown(panel.*b.button) ||
                           std::any_of(b.panels.begin(), b.panels.end(), [&](auto p) { return p && Shown(panel.*p); });
        if (!pressed_[i] && input.GetKeyDown(b.key) && shown) {
            pressed_[i] = true;
            (panel.*b.press)();
        }
    }
}

void KeyboardControls::UpdateVehicleKeys() {
    const engine::Input& input = engine::Engine::Current().GetInput();
    // Slots count from 0, so key 1 asks for the first car in the list.
    for (size_t slot = 0; slot < std::size(kSlotKeys); ++slot)
        if (input.GetKeyDown(kSlotKeys[slot])) SwitchToSlot(slot);
    if (input.GetKeyDown("tab")) SwitchToNext();
}

void KeyboardControls::UpdateGameKeys() {
    const engine::Input& input = engine::Engine::Current().GetInput();
    // Both keys share one test, so pressing them in the same frame makes a single call and does
    // not toggle twice.
    if (input.GetKeyDown("escape") || input.GetKeyDown("p")) hud_->BtnPausePressed();
    if (input.GetKeyDown("i")) hud_->BtnInfoPressed();
}

void KeyboardControls::SwitchToSlot(size_t slot) {
    const LapTimeManagerScript* manager = hud_->LapTimeManager;
    // A slot past the end of the list or an empty entry is ignored: with two cars, keys 3 and 4 do
    // nothing.
    if (!manager || slot >= manager->ListOfActiveCarScripts.size() || !manager->ListOfActiveCarScripts[slot]) return;
    // The HUD handler expects the vehicle's id, not its position in the list.
    hud_->BtnVehiclePressed(manager->ListOfActiveCarScripts[slot]->Id);
}

void KeyboardControls::SwitchToNext() {
    const LapTimeManagerScript* manager = hud_->LapTimeManager;
    if (!manager || manager->ListOfActiveCarScripts.empty()) return;
    const auto& cars = manager->ListOfActiveCarScripts;
    const auto active = std::find(cars.begin(), cars.end(), manager->CurrentlyActiveAndInputEnabledCarScript);
    // Wraps around: with three cars and the last one active, (2 + 1) % 3 gives slot 0. If the
    // active car is not in the list, the first one is taken. The early return on an empty list
    // keeps the modulo from dividing by zero.
    const size_t next = active == cars.end() ? 0 : (active - cars.begin() + 1) % cars.size();
    SwitchToSlot(next);
}

}  // namespace game
