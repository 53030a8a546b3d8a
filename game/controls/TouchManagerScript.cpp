#include "game/controls/TouchManagerScript.h"

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/camera/CameraScript.h"
#include "game/controls/LevelSetupTable.h"
#include "game/framework/GamePrefs.h"
#include "game/level/LapTimeManagerScript.h"
#include "game/level/LevelRecords.h"
#include "game/level/LevelTable.h"
#include "game/level/LevelTime.h"
#include "game/menus/LoadingScreen.h"
#include "game/publisher/AddressOpener.h"
#include "game/publisher/InterstitialAndRating.h"
#include "game/publisher/OpenAD.h"
#include "game/vehicles/BaseCarScript.h"

#include <algorithm>
#include <initializer_list>

namespace game {

namespace {

constexpr float kDestroyButtonXBesideFourButtons = 372.0f;
constexpr float kDestroyButtonX = 232.0f;
constexpr int kBlinkFrames = 20;

void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetShown(std::initializer_list<engine::GameObject*> objects, bool shown) {
    for (engine::GameObject* object : objects) SetShown(object, shown);
}

bool IsShown(const engine::GameObject* object) { return object && object->ActiveInHierarchy(); }

engine::Text* TextOf(engine::GameObject* label) {
    if (!label) return nullptr;
    auto* text = label->GetComponent<engine::Text>();
    if (!text) engine::Log::Write("TouchManagerScript: \"" + label->Name() + "\" carries no Text");
    return text;
}

void SetLabelText(engine::GameObject* label, const std::string& value) {
    if (engine::Text* text = TextOf(label)) text->SetText(value);
}

void SetAnchoredPosition(engine::GameObject* object, engine::Vec2 position) {
    if (!object) return;
    if (auto* rect = object->GetComponent<engine::RectTransform>())
        rect->anchoredPosition = position;
    else
        engine::Log::Write("TouchManagerScript: \"" + object->Name() + "\" has no RectTransform to place");
}

// Any sound playing is paused with the game only when the player has sound on at all.
bool SoundIsOn() { return GamePrefs::GetInt("MusicOn", 1) != 0 || GamePrefs::GetInt("SFX", 1) != 0; }

}  // namespace

// --- Creation and frames ---

void TouchManagerScript::Awake() {
    Singleton<OpenAD>::Instance().YSAD("OpenPlayScene");
    engine::GameObject* manager = engine::Engine::Current().Find("LapTimeManager", true);
    LapTimeManager = manager ? manager->GetComponent<LapTimeManagerScript>() : nullptr;
    if (!LapTimeManager) engine::Log::Write("TouchManagerScript: no LapTimeManager in the scene");
    DefaultTimeScale = 1.0f;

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

    SetShown({ImgPaused, DlgLevelInfoOneRow, DlgLevelInfoTwoRow, DlgLevelInfoThreeRow, DlgLevelInfoFourRow}, false);
    ShowFailDlg(false);
    ShowGoalDlg(false);

    if (!LapTimeManager || LapTimeManager->ListOfActiveCarObjects.size() <= 1) SetShown(BtnDestroy, false);

    Slot1 = {80.0f, -40.0f};
    Slot2 = {80.0f, -115.0f};
    Slot3 = {80.0f, -190.0f};
    Slot4 = {240.0f, -40.0f};
    ListOfSlots = {Slot1, Slot2, Slot3, Slot4};

    const auto& children = gameObject().Children();
    btnRate = children.empty() ? nullptr : children.front()->FindChild("btnRate");
    if (btnRate) {
        if (auto* button = btnRate->GetComponent<engine::Button>())
            button->AddOnClick([this] { NextLevel1(); });
        else
            engine::Log::Write("TouchManagerScript: \"btnRate\" carries no Button");
    }
}

void TouchManagerScript::OnEnable() { engine::Time::setTimeScale(1.0f); }

void TouchManagerScript::Start() {
    SetCarButtonPositions();
    const std::string text = LevelSetupTable::TaskText(WorldNumber(), LevelNumber());
    if (text.empty())
        engine::Log::Write("TouchManagerScript: no task text for level " + LevelSceneName(LevelNumber()));
    else
        LoadProperDlgWithText(text);
    SetLabelText(txtWorldLevel,
                 "模式 " + std::to_string(WorldNumber()) + " 关卡 " + std::to_string(LevelNumber()));
}

void TouchManagerScript::Update() {
    if (engine::Engine::Current().GetInput().AnyPointerWentDown()) NoteTouch();
    if (IsShown(DlgGoalBGImg) && newRecord) BlinkNewRecordText();
}

void TouchManagerScript::NoteTouch() {
    if (onceOnly1) return;
    onceOnly1 = true;
    levelStarted = true;
    StartTimer();
}

// --- Control buttons ---

void TouchManagerScript::SetControlFlag(bool& flag, bool value) {
    if (!VehicleControlButtonsDisabled) flag = value;
}

void TouchManagerScript::BtnLeftPressed() { SetControlFlag(BtnLeftTouched, true); }
void TouchManagerScript::BtnLeftReleased() { SetControlFlag(BtnLeftTouched, false); }
void TouchManagerScript::BtnRightPressed() { SetControlFlag(BtnRightTouched, true); }
void TouchManagerScript::BtnRightReleased() { SetControlFlag(BtnRightTouched, false); }
void TouchManagerScript::BtnCircleDownPressed() { SetControlFlag(BtnCircleDownTouched, true); }
void TouchManagerScript::BtnCircleDownReleased() { SetControlFlag(BtnCircleDownTouched, false); }
void TouchManagerScript::BtnCircleLeftPressed() { SetControlFlag(BtnCircleLeftTouched, true); }
void TouchManagerScript::BtnCircleLeftReleased() { SetControlFlag(BtnCircleLeftTouched, false); }
void TouchManagerScript::BtnCircleRightPressed() { SetControlFlag(BtnCircleRightTouched, true); }
void TouchManagerScript::BtnCircleRightReleased() { SetControlFlag(BtnCircleRightTouched, false); }
void TouchManagerScript::BtnCircleUpPressed() { SetControlFlag(BtnCircleUpTouched, true); }
void TouchManagerScript::BtnCircleUpReleased() { SetControlFlag(BtnCircleUpTouched, false); }
void TouchManagerScript::BtnLeftPanelDownPressed() { SetControlFlag(BtnLeftPanelDownTouched, true); }
void TouchManagerScript::BtnLeftPanelDownReleased() { SetControlFlag(BtnLeftPanelDownTouched, false); }
void TouchManagerScript::BtnLeftPanelUpPressed() { SetControlFlag(BtnLeftPanelUpTouched, true); }
void TouchManagerScript::BtnLeftPanelUpReleased() { SetControlFlag(BtnLeftPanelUpTouched, false); }
void TouchManagerScript::BtnRightPanelDownPressed() { SetControlFlag(BtnRightPanelDownTouched, true); }
void TouchManagerScript::BtnRightPanelDownReleased() { SetControlFlag(BtnRightPanelDownTouched, false); }
void TouchManagerScript::BtnRightPanelUpPressed() { SetControlFlag(BtnRightPanelUpTouched, true); }
void TouchManagerScript::BtnRightPanelUpReleased() { SetControlFlag(BtnRightPanelUpTouched, false); }
void TouchManagerScript::BtnRightPanelDown2Pressed() { SetControlFlag(BtnRightPanelDown2Touched, true); }
void TouchManagerScript::BtnRightPanelDown2Released() { SetControlFlag(BtnRightPanelDown2Touched, false); }
void TouchManagerScript::BtnRightPanelUp2Pressed() { SetControlFlag(BtnRightPanelUp2Touched, true); }
void TouchManagerScript::BtnRightPanelUp2Released() { SetControlFlag(BtnRightPanelUp2Touched, false); }

void TouchManagerScript::BtnGrabItemPressed() {
    if (VehicleControlButtonsDisabled) return;
    BtnGrabItemTouched = true;
    ++TouchIdGrabItem;
}
void TouchManagerScript::BtnGrabItemReleased() { SetControlFlag(BtnGrabItemTouched, false); }

void TouchManagerScript::BtnHandbrakePressed() {
    if (VehicleControlButtonsDisabled) return;
    BtnHandbrakeTouched = true;
    ++TouchIdHandbrake;
}
void TouchManagerScript::BtnHandbrakeReleased() { SetControlFlag(BtnHandbrakeTouched, false); }

// --- Car buttons ---

void TouchManagerScript::BtnVehiclePressed(int id) {
    if (CarButtonsDisabled) return;
    SetInputButtonsAndSetCamera(id);
}

void TouchManagerScript::BtnDestroyPressed() {
    if (CarButtonsDisabled || !LapTimeManager) return;
    auto& cars = LapTimeManager->ListOfActiveCarObjects;
    auto& scripts = LapTimeManager->ListOfActiveCarScripts;
    auto& buttons = LapTimeManager->ListOfActiveCarBtnObjects;
    const auto found = std::find(cars.begin(), cars.end(), LapTimeManager->CurrentlyActiveAndInputEnabledCar);
    // Removing the last vehicle would leave nobody to hand the input to.
    if (found == cars.end() || cars.size() < 2 || scripts.size() != cars.size() || buttons.size() != cars.size()) {
        engine::Log::Write("TouchManagerScript: destroy refused, the active vehicle is not one of several listed");
        return;
    }
    const auto i = found - cars.begin();
    SetShown(cars[i], false);
    cars.erase(cars.begin() + i);
    scripts.erase(scripts.begin() + i);
    SetShown(buttons[i], false);
    buttons.erase(buttons.begin() + i);

    LapTimeManager->CurrentlyActiveAndInputEnabledCar = cars.front();
    if (scripts.front()) SetInputButtonsAndSetCamera(scripts.front()->Id);
    SetCarButtonPositions();
    if (cars.size() <= 1) SetShown(BtnDestroy, false);
    ShowDestroyBtnArrowAnim(false);
    DeactivateLevelInfoDialogs();
}

void TouchManagerScript::SetCarButtonPositions() {
    if (!LapTimeManager) return;
    const auto& buttons = LapTimeManager->ListOfActiveCarBtnObjects;
    if (buttons.size() > ListOfSlots.size())
        engine::Log::Write("TouchManagerScript: " + std::to_string(buttons.size()) + " car buttons but only " +
                           std::to_string(ListOfSlots.size()) + " slots; the rest stay where they are");
    const size_t placed = std::min(buttons.size(), ListOfSlots.size());
    for (size_t i = 0; i < placed; ++i) SetAnchoredPosition(buttons[i], ListOfSlots[i]);
    if (!BtnDestroy) return;
    if (auto* rect = BtnDestroy->GetComponent<engine::RectTransform>())
        rect->anchoredPosition.x = placed == 4 ? kDestroyButtonXBesideFourButtons : kDestroyButtonX;
}

// --- Game-logic buttons ---

void TouchManagerScript::BtnPausePressed() {
    if (GameLogicButtonsDisabled) return;
    if (!Paused) {
        Singleton<OpenAD>::Instance().YSAD("OpenPaus");
        Paused = true;
        engine::Time::setTimeScale(0.0f);
        SetShown(ImgPaused, true);
        DeactivateAllActiveCarButtons();
        DeactivateAllVehicleControlButtons();
    } else {
        Paused = false;
        engine::Time::setTimeScale(DefaultTimeScale);
        SetShown(ImgPaused, false);
        ActivateAllActiveCarButtons();
        ActivateAllVehicleControlButtons();
    }
    if (SoundIsOn()) engine::Audio::SetPaused(Paused);
}

void TouchManagerScript::BtnInfoPressed() {
    if (GameLogicButtonsDisabled) return;
    Singleton<OpenAD>::Instance().YSAD("OpenGameUI");
    const std::string text = DlgCurrentText;
    LoadProperDlgWithText(text);
}

void TouchManagerScript::BtnBackPressed() {
    if (GameLogicButtonsDisabled) return;
    DeactivateLevelInfoDialogs();
    ShowLoadingScreenAndLoad("MenuWorlds");
}

void TouchManagerScript::BtnRatePressed() {
    if (GameLogicButtonsDisabled) return;
    AddressOpener::Open(InterstitialAndRating::RateAddress);
}

void TouchManagerScript::BtnAgainPressed() {
    engine::Engine::Current().LoadScene("MenuForAd");
    if (GameLogicButtonsDisabled) return;
    DeactivateLevelInfoDialogs();
    ShowLoadingScreenAndLoad(LevelSceneName(LevelNumber()));
}

// --- Operations for other components ---

void TouchManagerScript::ShowDestroyBtnArrowAnim(bool b) { SetShown(destroyBtnAnim, b); }

void TouchManagerScript::SetItemGrabSourceImage(const BaseCarScript& script) {
    if (BtnGrabItemSourceImage) BtnGrabItemSourceImage->picture = script.ItemIsGrabbed ? TextureGrabClosed : TextureGrabOpen;
}

void TouchManagerScript::SetHandbrakeSourceImage(const BaseCarScript& script) {
    if (BtnHandbrakeSourceImage)
        BtnHandbrakeSourceImage->picture = script.HandbrakeIsOn ? TextureHandbrakeOn : TextureHandbrakeOff;
}

// --- Per-level setup and task texts ---

void TouchManagerScript::SetInputButtonsAndSetCamera(int id) {
    const LevelSetupTable::VehicleRow* row = LevelSetupTable::Row(id);
    if (!row || !LapTimeManager) return;
    const auto& scripts = LapTimeManager->ListOfActiveCarScripts;
    const auto found = std::find_if(scripts.begin(), scripts.end(), [id](const BaseCarScript* s) { return s && s->Id == id; });
    if (found == scripts.end()) {
        engine::Log::Write("TouchManagerScript: no vehicle with id " + std::to_string(id) + " in this level");
        return;
    }
    BaseCarScript& car = **found;
    const int world = WorldNumber();
    const int level = LevelNumber();

    SetShown(BtnHandbrake, false);
    if (LevelSetupTable::HasHandbrake(id, world, level)) {
        SetShown(BtnHandbrake, true);
        SetHandbrakeSourceImage(car);
    }
    const LevelSetupTable::Controls controls = LevelSetupTable::ControlsOf(row->layout);
    if (row->refreshGrabPicture) SetItemGrabSourceImage(car);

    if (CameraScript* camera = LapTimeManager->ScriptForCamera) {
        const LevelSetupTable::Framing& f = row->framing;
        camera->SetCamera(car.CameraTarget, f.size, f.distX, f.distY);
        if (const auto exception = LevelSetupTable::CameraException(id, world, level))
            camera->SetCamera(car.CameraTarget, exception->size, exception->distX, exception->distY);
    }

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
    const auto& cars = LapTimeManager->ListOfActiveCarObjects;
    const auto index = found - scripts.begin();
    LapTimeManager->CurrentlyActiveAndInputEnabledCar =
        static_cast<size_t>(index) < cars.size() ? cars[index] : &car.gameObject();
    LapTimeManager->CurrentlyActiveAndInputEnabledCarScript = &car;
    LapTimeManager->SetAllCarInputEnablesFalse();
    car.InputEnabled = true;
}

void TouchManagerScript::LoadProperDlgWithText(const std::string& text) {
    DeactivateLevelInfoDialogs();
    DlgCurrentText = text;
    const int rows = CalculateNumberOfLines(text);
    engine::GameObject* dialogs[] = {DlgLevelInfoOneRow, DlgLevelInfoTwoRow, DlgLevelInfoThreeRow, DlgLevelInfoFourRow};
    engine::GameObject* labels[] = {LblLevelInfoOneRow, LblLevelInfoTwoRow, LblLevelInfoThreeRow, LblLevelInfoFourRow};
    if (rows < 1 || rows > 4) return;
    SetShown(dialogs[rows - 1], true);
    SetLabelText(labels[rows - 1], text);
}

int TouchManagerScript::CalculateNumberOfLines(const std::string& text) {
    // The three-row field's width and font decide the wrapping for all four dialogs.
    engine::Text* field = TextOf(LblLevelInfoThreeRow);
    if (!field) return 0;
    SetShown(DlgLevelInfoThreeRow, true);
    field->SetText(text);
    field->ForceLayout();
    SetShown(DlgLevelInfoThreeRow, false);
    return field->LineCount();
}

void TouchManagerScript::DeactivateLevelInfoDialogs() {
    for (engine::GameObject* dialog : {DlgLevelInfoOneRow, DlgLevelInfoTwoRow, DlgLevelInfoThreeRow, DlgLevelInfoFourRow})
        if (dialog && dialog->ActiveSelf()) dialog->SetActive(false);
    ShowDestroyBtnArrowAnim(false);
}

// --- Timer ---

void TouchManagerScript::StartTimer() {
    if (levelStartTimeIsSet || !levelStarted) return;
    levelStartTime = static_cast<float>(engine::Time::time());
    levelStartTimeIsSet = true;
}

void TouchManagerScript::StopTimer() {
    if (levelEndTimeIsSet || !levelEnded) return;
    levelEndTime = static_cast<float>(engine::Time::time());
    levelTime = LevelTime::RoundToTenths(levelStartTime, levelEndTime);
    levelEndTimeIsSet = true;
}

std::string TouchManagerScript::GetTimeString() const { return LevelTime::ToTimeString(levelTime); }

bool TouchManagerScript::CheckIfNewRecord() const {
    return LevelRecords::CheckIfNewRecord(WorldNumber(), LevelNumber(), levelTime);
}

void TouchManagerScript::UpdateStoredProgress() {
    LevelRecords::UpdateStoredProgress(WorldNumber(), LevelNumber(), levelTime);
}

void TouchManagerScript::BlinkNewRecordText() {
    if (engine::Time::frameCount() % kBlinkFrames != 0 || !DlgGoalLblTimeNewRecordText) return;
    if (DlgGoalLblTimeNewRecordText->ActiveSelf()) {
        DlgGoalLblTimeNewRecordText->SetActive(false);
    } else {
        SetLabelText(DlgGoalLblTimeNewRecordText, "重新开始");
        DlgGoalLblTimeNewRecordText->SetActive(true);
    }
}

// --- Result dialogs ---

void TouchManagerScript::LoadGoalDlg() {
    Singleton<OpenAD>::Instance().YSAD("OpenWin");
    LevelCompleted = true;
    levelEnded = true;
    StopTimer();
    DeactivateLevelInfoDialogs();
    SetShown(DlgGoalBGImg, true);
    SetLabelText(DlgGoalLblText, "关卡完成！");
    SetShown(DlgGoalLblText, true);
    SetLabelText(DlgGoalLblTimeText, "时间");
    SetShown(DlgGoalLblTimeText, true);
    SetLabelText(DlgGoalLblTimeDigitsText, GetTimeString());
    SetShown(DlgGoalLblTimeDigitsText, true);
    // Asked before UpdateStoredProgress writes this very time.
    if (CheckIfNewRecord()) newRecord = true;
    SetShown({DlgGoalBtnBack, DlgGoalBtnAgain, DlgGoalBtnNext}, true);
    TakeAllInputAway();
    UpdateStoredProgress();
}

void TouchManagerScript::LoadFailDlg() {
    if (LoadThisOnlyOnce1) return;
    Singleton<OpenAD>::Instance().YSAD("OpenLose");
    LoadThisOnlyOnce1 = true;
    DeactivateLevelInfoDialogs();
    SetShown(DlgFailBGImg, true);
    SetLabelText(DlgFailLblText, "关卡失败！");
    SetShown({DlgFailLblText, DlgFailBtnAgain, DlgFailBtnExit}, true);
    TakeAllInputAway();
}

void TouchManagerScript::TakeAllInputAway() {
    if (LapTimeManager) LapTimeManager->SetAllCarInputEnablesFalse();
    DeactivateAllActiveCarButtons();
    DeactivateAllVehicleControlButtons();
    DeactivateAllGameLogicButtons();
}

void TouchManagerScript::ShowGoalDlg(bool shown) {
    SetShown({DlgGoalBGImg, DlgGoalLblText, DlgGoalBtnBack, DlgGoalBtnAgain, DlgGoalBtnNext, DlgGoalLblTimeText,
              DlgGoalLblTimeDigitsText, DlgGoalLblTimeNewRecordText},
             shown);
}

void TouchManagerScript::ShowFailDlg(bool shown) {
    SetShown({DlgFailBGImg, DlgFailLblText, DlgFailBtnAgain, DlgFailBtnExit}, shown);
}

void TouchManagerScript::BtnDlgGoalAgainPressed() {
    engine::Engine::Current().LoadScene("MenuForAd");
    DeactivateLevelInfoDialogs();
    ShowGoalDlg(false);
    ShowLoadingScreenAndLoad(LevelSceneName(LevelNumber()));
}

void TouchManagerScript::BtnDlgGoalBackPressed() {
    DeactivateLevelInfoDialogs();
    ShowGoalDlg(false);
    ShowLoadingScreenAndLoad("MenuWorlds");
}

void TouchManagerScript::BtnDlgGoalNextPressed() {
    engine::Engine::Current().LoadScene("MenuForAd");
    const int world = WorldNumber();
    const int level = LevelNumber();
    const bool hasNext =
        LapTimeManager && LevelTable::HasNextLevel(LapTimeManager->arrOfMaxNumberOfLevelsInWorld, world, level);
    if (hasNext) LevelRecords::StoreLevelChoice(world, level + 1);
    DeactivateLevelInfoDialogs();
    ShowGoalDlg(false);
    ShowLoadingScreenAndLoad(hasNext ? LevelSceneName(level + 1) : std::string("MenuWorlds"));
}

void TouchManagerScript::BtnDlgFailAgainPressed() {
    engine::Engine::Current().LoadScene("MenuForAd");
    DeactivateLevelInfoDialogs();
    ShowFailDlg(false);
    ShowLoadingScreenAndLoad(LevelSceneName(LevelNumber()));
}

void TouchManagerScript::BtnDlgFailExitPressed() {
    DeactivateLevelInfoDialogs();
    ShowFailDlg(false);
    ShowLoadingScreenAndLoad("MenuWorlds");
}

void TouchManagerScript::NextLevel1() {
    Singleton<OpenAD>::Instance().ADVideo("WatchVideoNextLevel", [this] { NextLevel(); });
}

void TouchManagerScript::NextLevel() {
    LoadGoalDlg();
    BtnDlgGoalNextPressed();
}

void TouchManagerScript::Declare(engine::TypeBuilder<TouchManagerScript>& t) {
    using T = TouchManagerScript;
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
        .Field("BtnLeft", &T::BtnLeft)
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
        .Field("BtnLeftTouched", &T::BtnLeftTouched)
        .Field("BtnRightTouched", &T::BtnRightTouched)
        .Field("BtnCircleDownTouched", &T::BtnCircleDownTouched)
        .Field("BtnCircleLeftTouched", &T::BtnCircleLeftTouched)
        .Field("BtnCircleRightTouched", &T::BtnCircleRightTouched)
        .Field("BtnCircleUpTouched", &T::BtnCircleUpTouched)
        .Field("BtnLeftPanelDownTouched", &T::BtnLeftPanelDownTouched)
        .Field("BtnLeftPanelUpTouched", &T::BtnLeftPanelUpTouched)
        .Field("BtnRightPanelDownTouched", &T::BtnRightPanelDownTouched)
        .Field("BtnRightPanelUpTouched", &T::BtnRightPanelUpTouched)
        .Field("BtnRightPanelDown2Touched", &T::BtnRightPanelDown2Touched)
        .Field("BtnRightPanelUp2Touched", &T::BtnRightPanelUp2Touched)
        .Field("BtnGrabItemTouched", &T::BtnGrabItemTouched)
        .Field("BtnHandbrakeTouched", &T::BtnHandbrakeTouched)
        .Field("TouchIdGrabItem", &T::TouchIdGrabItem)
        .Field("TouchIdHandbrake", &T::TouchIdHandbrake)
        .Field("BtnGrabItemSourceImage", &T::BtnGrabItemSourceImage)
        .Field("TextureGrabClosed", &T::TextureGrabClosed)
        .Field("TextureGrabOpen", &T::TextureGrabOpen)
        .Field("BtnHandbrakeSourceImage", &T::BtnHandbrakeSourceImage)
        .Field("TextureHandbrakeOff", &T::TextureHandbrakeOff)
        .Field("TextureHandbrakeOn", &T::TextureHandbrakeOn)
        .Field("BtnDestroy", &T::BtnDestroy)
        .Field("destroyBtnAnim", &T::destroyBtnAnim)
        .Field("ImgPaused", &T::ImgPaused)
        .Field("btnRate", &T::btnRate)
        .Field("ListOfSlots", &T::ListOfSlots)
        .Field("Slot1", &T::Slot1)
        .Field("Slot2", &T::Slot2)
        .Field("Slot3", &T::Slot3)
        .Field("Slot4", &T::Slot4)
        .Field("Phase1", &T::Phase1)
        .Field("Phase2", &T::Phase2)
        .Field("CarButtonsDisabled", &T::CarButtonsDisabled)
        .Field("VehicleControlButtonsDisabled", &T::VehicleControlButtonsDisabled)
        .Field("GameLogicButtonsDisabled", &T::GameLogicButtonsDisabled)
        .Field("DefaultTimeScale", &T::DefaultTimeScale)
        .Field("Paused", &T::Paused)
        .Field("txtWorldLevel", &T::txtWorldLevel)
        .Field("DlgLevelInfoOneRow", &T::DlgLevelInfoOneRow)
        .Field("DlgLevelInfoTwoRow", &T::DlgLevelInfoTwoRow)
        .Field("DlgLevelInfoThreeRow", &T::DlgLevelInfoThreeRow)
        .Field("DlgLevelInfoFourRow", &T::DlgLevelInfoFourRow)
        .Field("LblLevelInfoOneRow", &T::LblLevelInfoOneRow)
        .Field("LblLevelInfoTwoRow", &T::LblLevelInfoTwoRow)
        .Field("LblLevelInfoThreeRow", &T::LblLevelInfoThreeRow)
        .Field("LblLevelInfoFourRow", &T::LblLevelInfoFourRow)
        .Field("DlgCurrentText", &T::DlgCurrentText)
        .Field("onceOnly1", &T::onceOnly1)
        .Field("levelStarted", &T::levelStarted)
        .Field("levelStartTime", &T::levelStartTime)
        .Field("levelStartTimeIsSet", &T::levelStartTimeIsSet)
        .Field("levelEnded", &T::levelEnded)
        .Field("levelEndTime", &T::levelEndTime)
        .Field("levelEndTimeIsSet", &T::levelEndTimeIsSet)
        .Field("levelTime", &T::levelTime)
        .Field("newRecord", &T::newRecord)
        .Field("LevelCompleted", &T::LevelCompleted)
        .Field("LoadThisOnlyOnce1", &T::LoadThisOnlyOnce1)
        .Field("DlgGoalBGImg", &T::DlgGoalBGImg)
        .Field("DlgGoalLblText", &T::DlgGoalLblText)
        .Field("DlgGoalLblTimeText", &T::DlgGoalLblTimeText)
        .Field("DlgGoalLblTimeDigitsText", &T::DlgGoalLblTimeDigitsText)
        .Field("DlgGoalLblTimeNewRecordText", &T::DlgGoalLblTimeNewRecordText)
        .Field("DlgGoalBtnBack", &T::DlgGoalBtnBack)
        .Field("DlgGoalBtnAgain", &T::DlgGoalBtnAgain)
        .Field("DlgGoalBtnNext", &T::DlgGoalBtnNext)
        .Field("DlgFailBGImg", &T::DlgFailBGImg)
        .Field("DlgFailLblText", &T::DlgFailLblText)
        .Field("DlgFailBtnAgain", &T::DlgFailBtnAgain)
        .Field("DlgFailBtnExit", &T::DlgFailBtnExit);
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

// --- Helpers ---

void TouchManagerScript::ShowLoadingScreenAndLoad(const std::string& sceneName) {
    LoadingScreen::Show();
    engine::Engine::Current().LoadScene(sceneName);
}

int TouchManagerScript::WorldNumber() const { return LapTimeManager ? LapTimeManager->WorldNumber : 0; }
int TouchManagerScript::LevelNumber() const { return LapTimeManager ? LapTimeManager->LevelNumber : 0; }

std::string TouchManagerScript::LevelSceneName(int level) const { return LevelTable::SceneName(WorldNumber(), level); }

}  // namespace game
