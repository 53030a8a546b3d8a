/*
 * Joins the six parts of the level HUD to the level and to the buttons in the scene. Awake finds
 * the level manager and the parts and binds each part to this object; after that, ready_ is the
 * gate checked before a part is used. Button presses are forwarded to the parts, while the level's
 * announcements arrive as calls that open dialogs, show prompts or set up the car buttons.
 * Requests to complete or fail the level go out to the level manager first and come back as such
 * announcements. Disable flags, here and on two parts, decide which buttons still act.
 */
#include "game/controls/TouchManagerScript.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/controls/CarButtonBar.h"
#include "game/controls/LevelTimer.h"
#include "game/controls/PauseControl.h"
#include "game/controls/ResultDialogs.h"
#include "game/controls/TaskDialog.h"
#include "game/controls/VehicleControlPanel.h"
#include "game/framework/Singleton.h"
#include "game/level/LapTimeManagerScript.h"
#include "game/level/LevelTable.h"
#include "game/level/LevelVehicle.h"
#include "game/level/RunRecorder.h"
#include "game/menus/LoadingScreen.h"
#include "game/publisher/AddressOpener.h"
#include "game/publisher/InterstitialAndRating.h"
#include "game/publisher/OpenAD.h"

namespace game {

// --- Creation and frames ---

template <class Part>
Part* TouchManagerScript::FindPart(const char* name) {
    // A missing part is logged and returned as null rather than ending the search, so one run's
    // log names every part the object lacks. The template body can stay in this source file
    // because Awake is its only user.
    Part* part = gameObject().GetComponent<Part>();
    if (!part) engine::Log::Write(std::string("TouchManagerScript: no ") + name + " on \"" + gameObject().Name() + "\"");
    return part;
}

void TouchManagerScript::Awake() {
    Singleton<OpenAD>::Instance().YSAD("OpenPlayScene");
    engine::GameObject* manager = engine::Engine::Current().Find("LapTimeManager", true);
    LapTimeManager = manager ? manager->GetComponent<LapTimeManagerScript>() : nullptr;
    // The HUD goes on without a manager: world and level then read as 0, and goal and fail
    // requests open their dialogs directly.
    if (!LapTimeManager) engine::Log::Write("TouchManagerScript: no LapTimeManager in the scene");

    carButtons_ = FindPart<CarButtonBar>("CarButtonBar");
    vehicleControls_ = FindPart<VehicleControlPanel>("VehicleControlPanel");
    task_ = FindPart<TaskDialog>("TaskDialog");
    timer_ = FindPart<LevelTimer>("LevelTimer");
    results_ = FindPart<ResultDialogs>("ResultDialogs");
    pause_ = FindPart<PauseControl>("PauseControl");
    // All or nothing: the accessors such as Timer() and Task() dereference these pointers
    // unchecked, and the parts call each other through them, so a single missing part has to
    // switch off the whole set.
    ready_ = carButtons_ && vehicleControls_ && task_ && timer_ && results_ && pause_;
    if (!ready_) {
        engine::Log::Write("TouchManagerScript: the HUD lacks a part; its buttons do nothing");
        return;
    }
    // Binding starts only after all six pointers are set, because each part receives this HUD and
    // can reach the other parts through it. It also happens here rather than in Start, which
    // already uses the car buttons and the task dialog.
    carButtons_->Bind(*this);
    vehicleControls_->Bind(*this);
    task_->Bind(*this);
    timer_->Bind(*this);
    results_->Bind(*this);
    pause_->Bind(*this);

    const auto& children = gameObject().Children();
    // Stays null when the HUD has no children, and the hookup below is then skipped.
    btnRate = children.empty() ? nullptr : children.front()->FindChild("btnRate");
    if (btnRate) {
        // Despite the object's name, a click on it asks for a level skip through NextLevel1;
        // opening the rating address is the job of BtnRatePressed.
        if (auto* button = btnRate->GetComponent<engine::Button>())
            button->AddOnClick([this] { NextLevel1(); });
        else
            engine::Log::Write("TouchManagerScript: \"btnRate\" carries no Button");
    }
}

// The time scale belongs to the engine, not to this HUD, and a pause sets it to 0. Leaving a
// paused level through the back button does not resume it, so without this line the next level
// would begin with its clock standing still.
void TouchManagerScript::OnEnable() { engine::Time::setTimeScale(1.0f); }

void TouchManagerScript::Start() {
    if (!Ready()) return;
    carButtons_->SetCarButtonPositions();
    task_->ShowLevelsOpeningText();
}

void TouchManagerScript::Update() {
    if (!Ready()) return;
    // Any pointer going down counts, whether or not it hits a button. Each one is passed on, and
    // the timer itself tells the first from the later ones.
    if (engine::Engine::Current().GetInput().AnyPointerWentDown()) timer_->NoteTouch();
    vehicleControls_->ShowActiveVehiclesPictures();
    carButtons_->MarkActiveCarButton();
    // Needs a call on every frame, because it flips the label only on frame numbers divisible by
    // its blink length and would miss one that was skipped.
    results_->BlinkNewRecordText();
}

// --- What the level announces ---

void TouchManagerScript::OnLevelStart(LapTimeManagerScript& level) {
    if (!Ready()) return;
    carButtons_->ShowLevelsCarButtons();
    // No vehicle may have input enabled at the start; the control buttons and the camera are then
    // left as they are.
    if (level.CurrentlyActiveAndInputEnabledCarScript)
        vehicleControls_->SetInputButtonsAndSetCamera(level.CurrentlyActiveAndInputEnabledCarScript->Id);
}

void TouchManagerScript::OnLevelCompleted() {
    // Reached through the level manager's announcement, or straight from LoadGoalDlg when the
    // scene has no manager.
    if (Ready()) results_->OpenGoalDlg();
}

void TouchManagerScript::OnLevelFailed() {
    if (Ready()) results_->OpenFailDlg();
}

void TouchManagerScript::OnPrompt(const std::string& text, bool pointAtDestroyButton) {
    if (!Ready()) return;
    task_->LoadProperDlgWithText(text);
    // Has to follow the text: loading it runs DeactivateLevelInfoDialogs, which hides this arrow,
    // so an arrow shown earlier would vanish at once. A prompt that does not ask for the arrow
    // therefore also removes one left by the prompt before it.
    if (pointAtDestroyButton) carButtons_->ShowDestroyBtnArrowAnim(true);
}

// --- Forwards to the parts ---

void TouchManagerScript::BtnLeftPressed() { if (Ready()) vehicleControls_->BtnLeftPressed(); }
// The forwards from here to SetInputButtonsAndSetCamera and LoadProperDlgWithText test only
// Ready(), so on an incomplete HUD a bound button does nothing instead of following a null
// pointer. They do not look at the disable flags. Press and release are separate calls, and a
// scene button has to bind both.
void TouchManagerScript::BtnLeftReleased() { if (Ready()) vehicleControls_->BtnLeftReleased(); }
void TouchManagerScript::BtnRightPressed() { if (Ready()) vehicleControls_->BtnRightPressed(); }
void TouchManagerScript::BtnRightReleased() { if (Ready()) vehicleControls_->BtnRightReleased(); }
void TouchManagerScript::BtnCircleDownPressed() { if (Ready()) vehicleControls_->BtnCircleDownPressed(); }
void TouchManagerScript::BtnCircleDownReleased() { if (Ready()) vehicleControls_->BtnCircleDownReleased(); }
void TouchManagerScript::BtnCircleLeftPressed() { if (Ready()) vehicleControls_->BtnCircleLeftPressed(); }
void TouchManagerScript::BtnCircleLeftReleased() { if (Ready()) vehicleControls_->BtnCircleLeftReleased(); }
void TouchManagerScript::BtnCircleRightPressed() { if (Ready()) vehicleControls_->BtnCircleRightPressed(); }
void TouchManagerScript::BtnCircleRightReleased() { if (Ready()) vehicleControls_->BtnCircleRightReleased(); }
void TouchManagerScript::BtnCircleUpPressed() { if (Ready()) vehicleControls_->BtnCircleUpPressed(); }
void TouchManagerScript::BtnCircleUpReleased() { if (Ready()) vehicleControls_->BtnCircleUpReleased(); }
void TouchManagerScript::BtnLeftPanelDownPressed() { if (Ready()) vehicleControls_->BtnLeftPanelDownPressed(); }
void TouchManagerScript::BtnLeftPanelDownReleased() { if (Ready()) vehicleControls_->BtnLeftPanelDownReleased(); }
void TouchManagerScript::BtnLeftPanelUpPressed() { if (Ready()) vehicleControls_->BtnLeftPanelUpPressed(); }
void TouchManagerScript::BtnLeftPanelUpReleased() { if (Ready()) vehicleControls_->BtnLeftPanelUpReleased(); }
void TouchManagerScript::BtnRightPanelDownPressed() { if (Ready()) vehicleControls_->BtnRightPanelDownPressed(); }
void TouchManagerScript::BtnRightPanelDownReleased() { if (Ready()) vehicleControls_->BtnRightPanelDownReleased(); }
void TouchManagerScript::BtnRightPanelUpPressed() { if (Ready()) vehicleControls_->BtnRightPanelUpPressed(); }
void TouchManagerScript::BtnRightPanelUpReleased() { if (Ready()) vehicleControls_->BtnRightPanelUpReleased(); }
void TouchManagerScript::BtnRightPanelDown2Pressed() { if (Ready()) vehicleControls_->BtnRightPanelDown2Pressed(); }
void TouchManagerScript::BtnRightPanelDown2Released() { if (Ready()) vehicleControls_->BtnRightPanelDown2Released(); }
void TouchManagerScript::BtnRightPanelUp2Pressed() { if (Ready()) vehicleControls_->BtnRightPanelUp2Pressed(); }
void TouchManagerScript::BtnRightPanelUp2Released() { if (Ready()) vehicleControls_->BtnRightPanelUp2Released(); }
void TouchManagerScript::BtnGrabItemPressed() { if (Ready()) vehicleControls_->BtnGrabItemPressed(); }
void TouchManagerScript::BtnGrabItemReleased() { if (Ready()) vehicleControls_->BtnGrabItemReleased(); }
void TouchManagerScript::BtnHandbrakePressed() { if (Ready()) vehicleControls_->BtnHandbrakePressed(); }
void TouchManagerScript::BtnHandbrakeReleased() { if (Ready()) vehicleControls_->BtnHandbrakeReleased(); }
void TouchManagerScript::BtnDestroyPressed() { if (Ready()) carButtons_->BtnDestroyPressed(); }
void TouchManagerScript::SetCarButtonPositions() { if (Ready()) carButtons_->SetCarButtonPositions(); }
// The game-logic flag is tested inside PauseControl, unlike info, back and rate, which test it in
// their handlers here.
void TouchManagerScript::BtnPausePressed() { if (Ready()) pause_->BtnPausePressed(); }
void TouchManagerScript::DeactivateLevelInfoDialogs() { if (Ready()) task_->DeactivateLevelInfoDialogs(); }
void TouchManagerScript::NoteTouch() { if (Ready()) timer_->NoteTouch(); }
// The dialog buttons do not test GameLogicButtonsDisabled: opening a result dialog sets that flag,
// and these buttons are the way out of the dialog.
void TouchManagerScript::BtnDlgGoalAgainPressed() { if (Ready()) results_->BtnDlgGoalAgainPressed(); }
void TouchManagerScript::BtnDlgGoalBackPressed() { if (Ready()) results_->BtnDlgGoalBackPressed(); }
void TouchManagerScript::BtnDlgGoalNextPressed() { if (Ready()) results_->BtnDlgGoalNextPressed(); }
void TouchManagerScript::BtnDlgFailAgainPressed() { if (Ready()) results_->BtnDlgFailAgainPressed(); }
void TouchManagerScript::BtnDlgFailExitPressed() { if (Ready()) results_->BtnDlgFailExitPressed(); }

void TouchManagerScript::BtnVehiclePressed(int id) {
    if (Ready()) carButtons_->BtnVehiclePressed(id);
}

void TouchManagerScript::ShowDestroyBtnArrowAnim(bool b) {
    if (Ready()) carButtons_->ShowDestroyBtnArrowAnim(b);
}

void TouchManagerScript::SetInputButtonsAndSetCamera(int id) {
    if (Ready()) vehicleControls_->SetInputButtonsAndSetCamera(id);
}

void TouchManagerScript::LoadProperDlgWithText(const std::string& text) {
    if (Ready()) task_->LoadProperDlgWithText(text);
}

void TouchManagerScript::LoadGoalDlg() {
    // With a manager, the level is completed there and the dialog opens when the announcement
    // comes back to OnLevelCompleted. Without one nobody would announce anything, so the handler
    // is called directly.
    if (LapTimeManager)
        LapTimeManager->CompleteLevel();
    else
        OnLevelCompleted();
}

void TouchManagerScript::LoadFailDlg() {
    // Takes the same route as LoadGoalDlg. However often it is asked, the fail dialog opens once,
    // since ResultDialogs keeps its own flag for that.
    if (LapTimeManager)
        LapTimeManager->FailLevel();
    else
        OnLevelFailed();
}

// --- Gates ---

void TouchManagerScript::DeactivateAllActiveCarButtons() {
    // These gates are plain flags, not counters: one Activate call undoes any number of Deactivate
    // calls. PauseControl writes the same two part flags on every accepted press, so the last
    // writer wins.
    if (Ready()) carButtons_->CarButtonsDisabled = true;
}
void TouchManagerScript::ActivateAllActiveCarButtons() {
    if (Ready()) carButtons_->CarButtonsDisabled = false;
}
void TouchManagerScript::DeactivateAllVehicleControlButtons() {
    if (Ready()) vehicleControls_->VehicleControlButtonsDisabled = true;
}
void TouchManagerScript::ActivateAllVehicleControlButtons() {
    if (Ready()) vehicleControls_->VehicleControlButtonsDisabled = false;
}

void TouchManagerScript::TakeAllInputAway() {
    // Vehicles are cut off at the manager and buttons through the three flags, since blocking
    // buttons alone would leave the vehicles' own input enabled. The third flag also stops the
    // pause button, whose resume would clear the other two. The result dialogs' buttons and
    // BtnAgainPressed ignore the flags and keep working.
    if (LapTimeManager) LapTimeManager->SetAllCarInputEnablesFalse();
    DeactivateAllActiveCarButtons();
    DeactivateAllVehicleControlButtons();
    DeactivateAllGameLogicButtons();
}

// --- Game-logic buttons ---

void TouchManagerScript::BtnInfoPressed() {
    if (GameLogicButtonsDisabled || !Ready()) return;
    Singleton<OpenAD>::Instance().YSAD("OpenGameUI");
    // A copy, because LoadProperDlgWithText takes its argument by reference and assigns it to
    // DlgCurrentText; passing the member itself would make source and target the same string.
    const std::string text = task_->DlgCurrentText;
    task_->LoadProperDlgWithText(text);
}

void TouchManagerScript::BtnBackPressed() {
    if (GameLogicButtonsDisabled || !Ready()) return;
    task_->DeactivateLevelInfoDialogs();
    ShowLoadingScreenAndLoad("MenuWorlds");
}

void TouchManagerScript::BtnRatePressed() {
    // Ready() is not asked here: opening the address uses no part, so this button works on an
    // incomplete HUD too.
    if (GameLogicButtonsDisabled) return;
    AddressOpener::Open(InterstitialAndRating::RateAddress);
}

void TouchManagerScript::BtnAgainPressed() {
    // Not behind the game-logic gate: with a result dialog open, stopping at the ad scene
    // would strand the player there, and replaying is always a way on.
    engine::Engine::Current().LoadScene("MenuForAd");
    if (!Ready()) return;
    task_->DeactivateLevelInfoDialogs();
    // The scene name is built from the manager's world and level numbers, so a replay loads the
    // level those numbers name.
    ShowLoadingScreenAndLoad(LevelSceneName(LevelNumber()));
}

void TouchManagerScript::NextLevel1() {
    // Nothing is skipped yet. NextLevel is handed over as the callback, and the level moves on
    // only when that is called.
    Singleton<OpenAD>::Instance().ADVideo("WatchVideoNextLevel", [this] { NextLevel(); });
}

void TouchManagerScript::NextLevel() {
    // The host's reward, not the player's input, completes the level: no replay reaches it.
    if (RunRecorder* recorder = RunRecorder::Find()) recorder->Abandon("the level was skipped");
    // The goal dialog comes first because opening it stops the timer and stores the progress. The
    // next-button handler then closes it and chooses between the following level and "MenuWorlds".
    // That second call still acts although opening the dialog has just set the game-logic flag,
    // because it does not test it.
    LoadGoalDlg();
    BtnDlgGoalNextPressed();
}

// Scene buttons name their handlers by these strings, so a renamed method must keep its old string
// and a new button handler needs an entry here. Methods meant for code, such as LoadGoalDlg,
// NoteTouch or the gates, are not listed.
void TouchManagerScript::Declare(engine::TypeBuilder<TouchManagerScript>& t) {
    using T = TouchManagerScript;
    // Every part's scene data lives on the part; the HUD itself has none.
    // Button bindings ("TouchManager:BtnLeftPressed"; car buttons pass their id).
    t.Method("BtnVehiclePressed", &T::BtnVehiclePressed)
        .Method("BtnLeftPressed", &T::BtnLeftPressed)
        .Method("BtnLeftReleased", &T::BtnLeftReleased)
        .Method("BtnRightPressed", &T::BtnRightPressed)
        .Method("BtnRightReleased", &T::BtnRightReleased)
        .Method("BtnCircleDownPressed", &T::BtnCircleDownPressed)
        .Method("BtnCircleDownReleased", &T::BtnCircleDownReleased)
        .Method("BtnCircleLeftPressed", &T::BtnCircleLeftPressed)
        .Method("BtnCircleLeftReleased", &T::BtnCircleLeftReleased)
        .Method("BtnCircleRightPressed", &T::BtnCircleRightPressed)
        .Method("BtnCircleRightReleased", &T::BtnCircleRightReleased)
        .Method("BtnCircleUpPressed", &T::BtnCircleUpPressed)
        .Method("BtnCircleUpReleased", &T::BtnCircleUpReleased)
        .Method("BtnLeftPanelDownPressed", &T::BtnLeftPanelDownPressed)
        .Method("BtnLeftPanelDownReleased", &T::BtnLeftPanelDownReleased)
        .Method("BtnLeftPanelUpPressed", &T::BtnLeftPanelUpPressed)
        .Method("BtnLeftPanelUpReleased", &T::BtnLeftPanelUpReleased)
        .Method("BtnRightPanelDownPressed", &T::BtnRightPanelDownPressed)
        .Method("BtnRightPanelDownReleased", &T::BtnRightPanelDownReleased)
        .Method("BtnRightPanelUpPressed", &T::BtnRightPanelUpPressed)
        .Method("BtnRightPanelUpReleased", &T::BtnRightPanelUpReleased)
        .Method("BtnRightPanelDown2Pressed", &T::BtnRightPanelDown2Pressed)
        .Method("BtnRightPanelDown2Released", &T::BtnRightPanelDown2Released)
        .Method("BtnRightPanelUp2Pressed", &T::BtnRightPanelUp2Pressed)
        .Method("BtnRightPanelUp2Released", &T::BtnRightPanelUp2Released)
        .Method("BtnGrabItemPressed", &T::BtnGrabItemPressed)
        .Method("BtnGrabItemReleased", &T::BtnGrabItemReleased)
        .Method("BtnHandbrakePressed", &T::BtnHandbrakePressed)
        .Method("BtnHandbrakeReleased", &T::BtnHandbrakeReleased)
        .Method("BtnDestroyPressed", &T::BtnDestroyPressed)
        .Method("BtnPausePressed", &T::BtnPausePressed)
        .Method("BtnInfoPressed", &T::BtnInfoPressed)
        .Method("BtnBackPressed", &T::BtnBackPressed)
        .Method("BtnAgainPressed", &T::BtnAgainPressed)
        .Method("BtnRatePressed", &T::BtnRatePressed)
        .Method("BtnDlgInfoClosePressed", &T::BtnDlgInfoClosePressed)
        .Method("BtnDlgGoalAgainPressed", &T::BtnDlgGoalAgainPressed)
        .Method("BtnDlgGoalBackPressed", &T::BtnDlgGoalBackPressed)
        .Method("BtnDlgGoalNextPressed", &T::BtnDlgGoalNextPressed)
        .Method("BtnDlgFailAgainPressed", &T::BtnDlgFailAgainPressed)
        .Method("BtnDlgFailExitPressed", &T::BtnDlgFailExitPressed)
        .Method("NextLevel1", &T::NextLevel1)
        .Method("NextLevel", &T::NextLevel)
        .Method("WatchVideoNextLevel", &T::WatchVideoNextLevel)
        .Method("DeactivateLevelInfoDialogs", &T::DeactivateLevelInfoDialogs)
        .Method("SetCarButtonPositions", &T::SetCarButtonPositions);
}

// --- Scene flow ---

void TouchManagerScript::ShowLoadingScreenAndLoad(const std::string& sceneName) {
    // Shown before the scene is requested, so that it is already up when the load begins.
    LoadingScreen::Show();
    engine::Engine::Current().LoadScene(sceneName);
}

// Read from the manager on every call instead of being stored here, with 0 for both numbers when
// there is no manager.
int TouchManagerScript::WorldNumber() const { return LapTimeManager ? LapTimeManager->WorldNumber : 0; }
int TouchManagerScript::LevelNumber() const { return LapTimeManager ? LapTimeManager->LevelNumber : 0; }

// Only the level is a parameter; the world is the manager's current one. In world 2, passing 6
// asks the table for world 2, level 6, which is how the next button names a level that is not
// loaded yet.
std::string TouchManagerScript::LevelSceneName(int level) const { return LevelTable::SceneName(WorldNumber(), level); }

}  // namespace game
