#pragma once

#include "engine/core/ComponentType.h"
#include "game/level/LevelListener.h"

#include <string>

namespace game {

class CarButtonBar;
class LapTimeManagerScript;
class LevelTimer;
class PauseControl;
class ResultDialogs;
class TaskDialog;
class VehicleControlPanel;

/// The level HUD on the object "TouchManager". Its jobs are parts on the same object, each
/// with its own scene data: CarButtonBar (car and destroy buttons), VehicleControlPanel (the
/// vehicle controls, writing the level's control state), TaskDialog (task texts), LevelTimer,
/// ResultDialogs (goal and fail) and PauseControl. This component ties them to the level: it
/// hears the level's announcements, keeps the game-logic buttons (info, back, again, rate,
/// level skip) and carries every button handler the scenes bind, forwarding it to its part.
class TouchManagerScript : public engine::Component, public LevelListener {
public:
    /// Found at creation through the object name "LapTimeManager".
    LapTimeManagerScript* LapTimeManager = nullptr;
    /// Found at creation: the child "btnRate" of the HUD's first child; may stay empty.
    engine::GameObject* btnRate = nullptr;
    /// While set, the game-logic buttons are ignored (result dialogs).
    bool GameLogicButtonsDisabled = false;

    /// All parts were found at creation; without them every handler does nothing.
    bool HasAllParts() const { return ready_; }
    // --- The parts; valid only when HasAllParts() ---
    CarButtonBar& CarButtons() const { return *carButtons_; }
    VehicleControlPanel& VehicleControls() const { return *vehicleControls_; }
    TaskDialog& Task() const { return *task_; }
    LevelTimer& Timer() const { return *timer_; }
    ResultDialogs& Results() const { return *results_; }
    PauseControl& Pause() const { return *pause_; }

    // --- Control handlers (VehicleControlPanel) ---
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
    void BtnGrabItemPressed();
    void BtnGrabItemReleased();
    void BtnHandbrakePressed();
    void BtnHandbrakeReleased();

    // --- Car buttons (CarButtonBar) ---
    void BtnVehiclePressed(int id);
    void BtnDestroyPressed();
    void SetCarButtonPositions();
    void ShowDestroyBtnArrowAnim(bool b);

    // --- Game-logic buttons (ignored while GameLogicButtonsDisabled, except again) ---
    void BtnPausePressed();
    void BtnInfoPressed();
    void BtnBackPressed();
    /// Requests "MenuForAd", then reloads the level, also while a result dialog is open.
    void BtnAgainPressed();
    void BtnRatePressed();

    // --- Task texts (TaskDialog) ---
    void SetInputButtonsAndSetCamera(int id);
    void LoadProperDlgWithText(const std::string& text);
    void DeactivateLevelInfoDialogs();
    void BtnDlgInfoClosePressed() { DeactivateLevelInfoDialogs(); }

    // --- Timer and result dialogs (LevelTimer, ResultDialogs) ---
    /// A touch (or a mapped key): the first one of the level starts the timer.
    void NoteTouch();
    /// Completes the level through the level manager, which opens the goal dialog.
    void LoadGoalDlg();
    /// Fails the level through the level manager, which opens the fail dialog once.
    void LoadFailDlg();
    void BtnDlgGoalAgainPressed();
    void BtnDlgGoalBackPressed();
    void BtnDlgGoalNextPressed();
    void BtnDlgFailAgainPressed();
    void BtnDlgFailExitPressed();
    /// The level-skip button: asks the host for a reward video.
    void NextLevel1();
    /// The level-skip reward: completes the level and goes on.
    void NextLevel();
    /// Receiver named after the host action; the host may address it, nothing happens.
    void WatchVideoNextLevel() {}

    // --- Gates, for the parts and the dialogs ---
    void DeactivateAllActiveCarButtons();
    void ActivateAllActiveCarButtons();
    void DeactivateAllVehicleControlButtons();
    void ActivateAllVehicleControlButtons();
    void DeactivateAllGameLogicButtons() { GameLogicButtonsDisabled = true; }
    void ActivateAllGameLogicButtons() { GameLogicButtonsDisabled = false; }
    /// Result dialogs: no vehicle, car button, control or game-logic button acts any more.
    void TakeAllInputAway();

    // --- What the level announces ---
    void OnLevelStart(LapTimeManagerScript& level) override;
    void OnLevelCompleted() override;
    void OnLevelFailed() override;
    void OnPrompt(const std::string& text, bool pointAtDestroyButton) override;

    // --- Scene flow, for the parts ---
    /// Requests the scene load at the end of the frame behind the loading screen.
    void ShowLoadingScreenAndLoad(const std::string& sceneName);
    int WorldNumber() const;
    int LevelNumber() const;
    std::string LevelSceneName(int level) const;

    /// The LapTimeManager object must come before this one in the scene: its Start collects
    /// the vehicles whose car buttons this Start places.
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

    static void Declare(engine::TypeBuilder<TouchManagerScript>& t);

private:
    bool Ready() const { return ready_; }
    template <class Part>
    Part* FindPart(const char* name);

    CarButtonBar* carButtons_ = nullptr;
    VehicleControlPanel* vehicleControls_ = nullptr;
    TaskDialog* task_ = nullptr;
    LevelTimer* timer_ = nullptr;
    ResultDialogs* results_ = nullptr;
    PauseControl* pause_ = nullptr;
    bool ready_ = false;
};

}  // namespace game
