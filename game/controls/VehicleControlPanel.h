#pragma once

#include "engine/core/ComponentType.h"

#include <string>
#include <vector>

namespace engine {
class Image;
}

namespace game {

struct ControlState;
class TouchManagerScript;

/// The HUD's vehicle controls: the drive, circle and panel buttons, grab and handbrake, and the
/// drone and crane panels. Presses and releases write the level's control state; which buttons
/// show depends on the vehicle being driven. The grab and handbrake pictures follow that
/// vehicle each frame. Lives beside TouchManagerScript, which forwards the handlers.
class VehicleControlPanel : public engine::Component {
public:
    engine::GameObject* BtnLeft = nullptr;
    engine::GameObject* BtnRight = nullptr;
    engine::GameObject* BtnCircleDown = nullptr;
    engine::GameObject* BtnCircleLeft = nullptr;
    engine::GameObject* BtnCircleRight = nullptr;
    engine::GameObject* BtnCircleUp = nullptr;
    engine::GameObject* BtnLeftPanelDown = nullptr;
    engine::GameObject* BtnLeftPanelUp = nullptr;
    engine::GameObject* BtnRightPanelDown = nullptr;
    engine::GameObject* BtnRightPanelUp = nullptr;
    engine::GameObject* BtnRightPanelDown2 = nullptr;
    engine::GameObject* BtnRightPanelUp2 = nullptr;
    engine::GameObject* BtnGrabItem = nullptr;
    engine::GameObject* BtnHandbrake = nullptr;
    engine::GameObject* DroneUIPanel = nullptr;
    engine::GameObject* CraneUIPanel = nullptr;

    /// Pictures of the two toggle buttons (picture names of the picture library).
    engine::Image* BtnGrabItemSourceImage = nullptr;
    /// The grab buttons of the crane's and the drone's panels, showing the same picture.
    std::vector<engine::Image*> PanelGrabItemImages;
    std::string TextureGrabClosed;
    std::string TextureGrabOpen;
    engine::Image* BtnHandbrakeSourceImage = nullptr;
    std::string TextureHandbrakeOff;
    std::string TextureHandbrakeOn;

    /// While set, presses and releases are ignored (pause, result dialogs).
    bool VehicleControlButtonsDisabled = false;

    void Bind(TouchManagerScript& hud) { hud_ = &hud; }

    // --- Control handlers: ignored while VehicleControlButtonsDisabled, releases included ---
    void BtnLeftPressed();
    void BtnLeftReleased();
    void BtnRightPressed();
    void BtnRightReleased();
    void BtnCircleDownPressed();
    void BtnCircleDownReleased();
    void BtnCircleLeftPressed();
    void BtnCircleLeftReleased();
    void BtnCircleRightPressed();
    void BtnCircleRightReleased();
    void BtnCircleUpPressed();
    void BtnCircleUpReleased();
    void BtnLeftPanelDownPressed();
    void BtnLeftPanelDownReleased();
    void BtnLeftPanelUpPressed();
    void BtnLeftPanelUpReleased();
    void BtnRightPanelDownPressed();
    void BtnRightPanelDownReleased();
    void BtnRightPanelUpPressed();
    void BtnRightPanelUpReleased();
    void BtnRightPanelDown2Pressed();
    void BtnRightPanelDown2Released();
    void BtnRightPanelUp2Pressed();
    void BtnRightPanelUp2Released();
    /// Also counts the press in TouchIdGrabItem.
    void BtnGrabItemPressed();
    void BtnGrabItemReleased();
    /// Also counts the press in TouchIdHandbrake.
    void BtnHandbrakePressed();
    void BtnHandbrakeReleased();

    /// Shows the vehicle's controls, frames the camera and hands that vehicle the input.
    void SetInputButtonsAndSetCamera(int id);
    /// The grab and handbrake pictures of the vehicle being driven.
    void ShowActiveVehiclesPictures();

    static void Declare(engine::TypeBuilder<VehicleControlPanel>& t);

private:
    ControlState* State() const;
    void SetControlFlag(bool ControlState::*flag, bool value);

    TouchManagerScript* hud_ = nullptr;
};

}  // namespace game
