#pragma once

#include "engine/core/ComponentType.h"
#include "engine/core/Vec2.h"

#include <string>
#include <vector>

namespace engine {
class Image;
}

namespace game {

class LapTimeManagerScript;
class BaseCarScript;

/// The level HUD on the object "TouchManager": control buttons set pressed flags that the active
/// vehicle copies on its physics steps, car buttons switch vehicles, the destroy button removes
/// one, plus pause, info, back, again, the task-text dialogs, the level timer and the goal and
/// fail dialogs. Buttons and panels are scene objects (shown = active); texts are objects that
/// carry an engine::Text.
class TouchManagerScript : public engine::Component {
public:
    // --- Links and car buttons ---
    /// Found at creation through the object name "LapTimeManager".
    LapTimeManagerScript* LapTimeManager = nullptr;
    /// Built at creation: the 27 car buttons indexed by vehicle id.
    std::vector<engine::GameObject*> ListOfCarBtns;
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

    // --- Control buttons and panels ---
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

    // --- Pressed flags (true while held) and press counters (one per press, never down) ---
    bool BtnLeftTouched = false;
    bool BtnRightTouched = false;
    bool BtnCircleDownTouched = false;
    bool BtnCircleLeftTouched = false;
    bool BtnCircleRightTouched = false;
    bool BtnCircleUpTouched = false;
    bool BtnLeftPanelDownTouched = false;
    bool BtnLeftPanelUpTouched = false;
    bool BtnRightPanelDownTouched = false;
    bool BtnRightPanelUpTouched = false;
    bool BtnRightPanelDown2Touched = false;
    bool BtnRightPanelUp2Touched = false;
    bool BtnGrabItemTouched = false;
    bool BtnHandbrakeTouched = false;
    int TouchIdGrabItem = 0;
    int TouchIdHandbrake = 0;

    // --- Pictures of the two toggle buttons (picture names of the picture library) ---
    engine::Image* BtnGrabItemSourceImage = nullptr;
    std::string TextureGrabClosed;
    std::string TextureGrabOpen;
    engine::Image* BtnHandbrakeSourceImage = nullptr;
    std::string TextureHandbrakeOff;
    std::string TextureHandbrakeOn;

    // --- Other buttons and state ---
    engine::GameObject* BtnDestroy = nullptr;
    engine::GameObject* destroyBtnAnim = nullptr;
    engine::GameObject* ImgPaused = nullptr;
    /// Found at creation: the child "btnRate" of the HUD's first child; may stay empty.
    engine::GameObject* btnRate = nullptr;
    /// The four car-button positions (reference pixels, anchored), built at creation.
    std::vector<engine::Vec2> ListOfSlots;
    engine::Vec2 Slot1{};
    engine::Vec2 Slot2{};
    engine::Vec2 Slot3{};
    engine::Vec2 Slot4{};
    /// One-shot latches for mid-level prompts: test, set, and prompt only if it was false.
    bool Phase1 = false;
    bool Phase2 = false;
    bool CarButtonsDisabled = false;
    bool VehicleControlButtonsDisabled = false;
    bool GameLogicButtonsDisabled = false;
    float DefaultTimeScale = 1.0f;
    bool Paused = false;
    engine::GameObject* txtWorldLevel = nullptr;

    // --- Task-text dialogs (one to four rows) ---
    engine::GameObject* DlgLevelInfoOneRow = nullptr;
    engine::GameObject* DlgLevelInfoTwoRow = nullptr;
    engine::GameObject* DlgLevelInfoThreeRow = nullptr;
    engine::GameObject* DlgLevelInfoFourRow = nullptr;
    engine::GameObject* LblLevelInfoOneRow = nullptr;
    engine::GameObject* LblLevelInfoTwoRow = nullptr;
    engine::GameObject* LblLevelInfoThreeRow = nullptr;
    engine::GameObject* LblLevelInfoFourRow = nullptr;
    /// The task text shown last; the info button shows it again.
    std::string DlgCurrentText;

    // --- Level timer (seconds of the scaled game clock) ---
    bool onceOnly1 = false;
    bool levelStarted = false;
    float levelStartTime = 0.0f;
    bool levelStartTimeIsSet = false;
    bool levelEnded = false;
    float levelEndTime = 0.0f;
    bool levelEndTimeIsSet = false;
    /// Rounded to tenths, halfway to even.
    float levelTime = 0.0f;
    bool newRecord = false;
    /// The goal dialog has been opened; vehicles and explosives read it.
    bool LevelCompleted = false;
    /// The fail dialog has been opened.
    bool LoadThisOnlyOnce1 = false;

    // --- Result dialogs ---
    engine::GameObject* DlgGoalBGImg = nullptr;
    engine::GameObject* DlgGoalLblText = nullptr;
    engine::GameObject* DlgGoalLblTimeText = nullptr;
    engine::GameObject* DlgGoalLblTimeDigitsText = nullptr;
    engine::GameObject* DlgGoalLblTimeNewRecordText = nullptr;
    engine::GameObject* DlgGoalBtnBack = nullptr;
    engine::GameObject* DlgGoalBtnAgain = nullptr;
    engine::GameObject* DlgGoalBtnNext = nullptr;
    engine::GameObject* DlgFailBGImg = nullptr;
    engine::GameObject* DlgFailLblText = nullptr;
    engine::GameObject* DlgFailBtnAgain = nullptr;
    engine::GameObject* DlgFailBtnExit = nullptr;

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

    // --- Car buttons (ignored while CarButtonsDisabled) ---
    /// Switches to the vehicle with this id; each car button passes its own.
    void BtnVehiclePressed(int id);
    /// Removes the active vehicle; the first remaining one takes over.
    void BtnDestroyPressed();

    // --- Game-logic buttons (ignored while GameLogicButtonsDisabled) ---
    void BtnPausePressed();
    void BtnInfoPressed();
    void BtnBackPressed();
    /// Requests "MenuForAd" in every case, then reloads the level if the gate is open.
    void BtnAgainPressed();
    void BtnRatePressed();

    // --- Operations for other components ---
    void ShowDestroyBtnArrowAnim(bool b);
    void SetItemGrabSourceImage(const BaseCarScript& script);
    void SetHandbrakeSourceImage(const BaseCarScript& script);
    /// Places the shown car buttons into the slots and moves the destroy button beside them.
    void SetCarButtonPositions();
    void DeactivateAllActiveCarButtons() { CarButtonsDisabled = true; }
    void ActivateAllActiveCarButtons() { CarButtonsDisabled = false; }
    void DeactivateAllVehicleControlButtons() { VehicleControlButtonsDisabled = true; }
    void ActivateAllVehicleControlButtons() { VehicleControlButtonsDisabled = false; }
    void DeactivateAllGameLogicButtons() { GameLogicButtonsDisabled = true; }
    void ActivateAllGameLogicButtons() { GameLogicButtonsDisabled = false; }

    // --- Per-level setup and task texts ---
    /// Shows the vehicle's controls, frames the camera and hands that vehicle the input.
    void SetInputButtonsAndSetCamera(int id);
    /// Shows the text in the dialog whose row count fits it; remembered for the info button.
    void LoadProperDlgWithText(const std::string& text);
    /// Rows the text takes when laid out in the three-row dialog's field.
    int CalculateNumberOfLines(const std::string& text);
    void DeactivateLevelInfoDialogs();
    void BtnDlgInfoClosePressed() { DeactivateLevelInfoDialogs(); }

    // --- Timer and result dialogs ---
    void StartTimer();
    void StopTimer();
    std::string GetTimeString() const;
    bool CheckIfNewRecord() const;
    void UpdateStoredProgress();
    void BlinkNewRecordText();
    void LoadGoalDlg();
    /// Opens the fail dialog once; later calls do nothing.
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

    /// A touch (or a mapped key): the first one of the level starts the timer.
    void NoteTouch();

    /// The LapTimeManager object must come before this one in the scene: its Start collects
    /// the car buttons that this Start places.
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

    static void Declare(engine::TypeBuilder<TouchManagerScript>& t);

private:
    void SetControlFlag(bool& flag, bool value);
    /// Requests the scene load at the end of the frame behind the loading screen.
    void ShowLoadingScreenAndLoad(const std::string& sceneName);
    void ShowGoalDlg(bool shown);
    void ShowFailDlg(bool shown);
    void TakeAllInputAway();
    int WorldNumber() const;
    int LevelNumber() const;
    std::string LevelSceneName(int level) const;
};

}  // namespace game
