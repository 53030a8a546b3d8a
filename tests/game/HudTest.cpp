// The HUD: pressed flags, press counters and the three gates, car buttons and their slots,
// the destroy button, pause, the level timer and the goal and fail dialogs.
#include "HudFixture.h"

#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "game/controls/KeyboardControls.h"
#include "game/level/LevelRecords.h"
#include "tests/support/CaseNames.h"

using hudtest::HudFixture;
using game::TouchManagerScript;

namespace {

struct ControlCase {
    const char* name;
    void (TouchManagerScript::*press)();
    void (TouchManagerScript::*release)();
    bool TouchManagerScript::*flag;
};

const ControlCase kControls[] = {
    {"Left", &TouchManagerScript::BtnLeftPressed, &TouchManagerScript::BtnLeftReleased, &TouchManagerScript::BtnLeftTouched},
    {"Right", &TouchManagerScript::BtnRightPressed, &TouchManagerScript::BtnRightReleased, &TouchManagerScript::BtnRightTouched},
    {"CircleDown", &TouchManagerScript::BtnCircleDownPressed, &TouchManagerScript::BtnCircleDownReleased, &TouchManagerScript::BtnCircleDownTouched},
    {"CircleLeft", &TouchManagerScript::BtnCircleLeftPressed, &TouchManagerScript::BtnCircleLeftReleased, &TouchManagerScript::BtnCircleLeftTouched},
    {"CircleRight", &TouchManagerScript::BtnCircleRightPressed, &TouchManagerScript::BtnCircleRightReleased, &TouchManagerScript::BtnCircleRightTouched},
    {"CircleUp", &TouchManagerScript::BtnCircleUpPressed, &TouchManagerScript::BtnCircleUpReleased, &TouchManagerScript::BtnCircleUpTouched},
    {"LeftPanelDown", &TouchManagerScript::BtnLeftPanelDownPressed, &TouchManagerScript::BtnLeftPanelDownReleased, &TouchManagerScript::BtnLeftPanelDownTouched},
    {"LeftPanelUp", &TouchManagerScript::BtnLeftPanelUpPressed, &TouchManagerScript::BtnLeftPanelUpReleased, &TouchManagerScript::BtnLeftPanelUpTouched},
    {"RightPanelDown", &TouchManagerScript::BtnRightPanelDownPressed, &TouchManagerScript::BtnRightPanelDownReleased, &TouchManagerScript::BtnRightPanelDownTouched},
    {"RightPanelUp", &TouchManagerScript::BtnRightPanelUpPressed, &TouchManagerScript::BtnRightPanelUpReleased, &TouchManagerScript::BtnRightPanelUpTouched},
    {"RightPanelDown2", &TouchManagerScript::BtnRightPanelDown2Pressed, &TouchManagerScript::BtnRightPanelDown2Released, &TouchManagerScript::BtnRightPanelDown2Touched},
    {"RightPanelUp2", &TouchManagerScript::BtnRightPanelUp2Pressed, &TouchManagerScript::BtnRightPanelUp2Released, &TouchManagerScript::BtnRightPanelUp2Touched},
    {"GrabItem", &TouchManagerScript::BtnGrabItemPressed, &TouchManagerScript::BtnGrabItemReleased, &TouchManagerScript::BtnGrabItemTouched},
    {"Handbrake", &TouchManagerScript::BtnHandbrakePressed, &TouchManagerScript::BtnHandbrakeReleased, &TouchManagerScript::BtnHandbrakeTouched},
};

class HudTest : public HudFixture {
protected:
    void TruckLevel(int world = 2, int level = 4) {
        Level(world, level);
        AddCar("Truck", 11);
        Begin();
    }
};

}  // namespace

TEST_F(HudTest, EveryControlSetsItsOwnFlagOnlyWhileTheControlGateIsOpen) {
    TruckLevel();
    for (const ControlCase& c : kControls) {
        SCOPED_TRACE(c.name);
        (hud->*c.press)();
        EXPECT_TRUE(hud->*c.flag);
        for (const ControlCase& other : kControls)
            if (&other != &c) EXPECT_FALSE(hud->*other.flag) << other.name;
        (hud->*c.release)();
        EXPECT_FALSE(hud->*c.flag);

        hud->DeactivateAllVehicleControlButtons();
        (hud->*c.press)();
        EXPECT_FALSE(hud->*c.flag);
        hud->ActivateAllVehicleControlButtons();
        (hud->*c.press)();
        hud->DeactivateAllVehicleControlButtons();
        (hud->*c.release)();  // releases are gated too: the flag stays set
        EXPECT_TRUE(hud->*c.flag);
        hud->ActivateAllVehicleControlButtons();
        (hud->*c.release)();
    }
}

TEST_F(HudTest, CountersStepOncePerPressAndNotWhileDisabled) {
    TruckLevel();
    hud->BtnGrabItemPressed();
    hud->BtnGrabItemPressed();  // a second finger before any release is a new press
    hud->BtnGrabItemReleased();
    hud->BtnHandbrakePressed();
    EXPECT_EQ(hud->TouchIdGrabItem, 2);
    EXPECT_EQ(hud->TouchIdHandbrake, 1);

    hud->DeactivateAllVehicleControlButtons();
    hud->BtnGrabItemPressed();
    hud->BtnHandbrakePressed();
    EXPECT_EQ(hud->TouchIdGrabItem, 2);
    EXPECT_EQ(hud->TouchIdHandbrake, 1);
    EXPECT_FALSE(hud->BtnGrabItemTouched);
}

TEST_F(HudTest, FlagHeldIntoPauseSurvivesAReleaseDuringThePause) {
    TruckLevel();
    hud->BtnRightPressed();
    hud->BtnPausePressed();
    EXPECT_TRUE(hud->Paused);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(Shown(hud->ImgPaused));
    EXPECT_EQ(CountCalls("OpenPaus"), 1);
    hud->BtnRightReleased();
    hud->BtnVehiclePressed(11);  // car buttons are closed too
    hud->BtnPausePressed();
    EXPECT_FALSE(hud->Paused);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), hud->DefaultTimeScale);
    EXPECT_FALSE(Shown(hud->ImgPaused));
    EXPECT_TRUE(hud->BtnRightTouched);
    hud->BtnRightReleased();
    EXPECT_FALSE(hud->BtnRightTouched);
}

TEST_F(HudTest, PauseHoldsTheSoundOnlyWhenTheSoundIsOn) {
    TruckLevel();
    engine::Audio::SetPaused(false);
    hud->BtnPausePressed();
    EXPECT_TRUE(engine::Audio::IsPaused());
    hud->BtnPausePressed();
    EXPECT_FALSE(engine::Audio::IsPaused());

    game::GamePrefs::SetInt("MusicOn", 0);
    game::GamePrefs::SetInt("SFX", 0);
    hud->BtnPausePressed();
    EXPECT_FALSE(engine::Audio::IsPaused());
    hud->BtnPausePressed();
    EXPECT_FALSE(engine::Audio::IsPaused());
}

TEST_F(HudTest, GameLogicGateStopsPauseAndInfoButAgainStillRequestsTheAdScene) {
    TruckLevel();
    hud->DeactivateAllGameLogicButtons();
    hud->BtnPausePressed();
    hud->BtnInfoPressed();
    hud->BtnAgainPressed();
    EXPECT_FALSE(hud->Paused);
    EXPECT_EQ(CountCalls("OpenGameUI"), 0);
    engine.Frame(0.0f);
    EXPECT_EQ(loads, (std::vector<std::string>{"MenuForAd"}));
}

TEST_F(HudTest, AgainReloadsTheLevelAfterTheAdScene) {
    TruckLevel(3, 7);
    hud->BtnAgainPressed();
    engine.Frame(0.0f);
    EXPECT_EQ(loads, (std::vector<std::string>{"MenuForAd", "3-7"}));
}

TEST_F(HudTest, CreationReportsThePlaySceneAndWiresTheSkipButton) {
    TruckLevel();
    EXPECT_EQ(CountCalls("OpenPlayScene"), 1);
    ASSERT_NE(hud->btnRate, nullptr);
    EXPECT_EQ(hud->ListOfCarBtns.size(), 27u);
    EXPECT_EQ(hud->ListOfCarBtns[11], hud->BtnTruck);
    hud->btnRate->GetComponent<engine::Button>()->AddOnClick([] {});  // the HUD's own callback came first
    EXPECT_EQ(CountCalls("WatchVideoNextLevel"), 0);
    hud->NextLevel1();
    EXPECT_EQ(CountCalls("WatchVideoNextLevel"), 1);
    EXPECT_FALSE(Shown(hud->BtnDestroy));  // one vehicle: nothing to destroy
    EXPECT_EQ(TextOf(hud->txtWorldLevel), "模式 2 关卡 4");
}

// --- Car buttons, slots and the destroy button ---

class CarButtonsTest : public HudTest {
protected:
    // Four vehicles listed in an order unlike their ids.
    void FourCars() {
        Level(1, 1);
        truck = &AddCar("Truck", 11);
        crane = &AddCar("Crane", 3);
        van = &AddCar("Van", 12);
        digger = &AddCar("Digger", 5);
        Begin();
    }
    game::BaseCarScript *truck = nullptr, *crane = nullptr, *van = nullptr, *digger = nullptr;
};

TEST_F(CarButtonsTest, ButtonsTakeTheSlotsInVehicleListOrder) {
    FourCars();
    const engine::GameObject* expected[] = {hud->BtnTruck, hud->BtnCrane, hud->BtnVan, hud->BtnExcavatorWithHook};
    const engine::Vec2 slots[] = {{80, -40}, {80, -115}, {80, -190}, {240, -40}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(Shown(expected[i]));
        EXPECT_EQ(AnchoredOf(expected[i]), slots[i]) << i;
    }
    EXPECT_FLOAT_EQ(AnchoredOf(hud->BtnDestroy).x, 372.0f);
    EXPECT_TRUE(Shown(hud->BtnDestroy));
}

TEST_F(CarButtonsTest, DestroyRemovesTheActiveVehicleAndTheFirstRemainingTakesOver) {
    FourCars();
    hud->BtnVehiclePressed(12);
    ASSERT_EQ(manager->CurrentlyActiveAndInputEnabledCarScript, van);
    hud->ShowDestroyBtnArrowAnim(true);
    hud->BtnDestroyPressed();

    EXPECT_FALSE(van->gameObject().ActiveSelf());
    EXPECT_FALSE(Shown(hud->BtnVan));
    EXPECT_EQ(manager->ListOfActiveCarScripts, (std::vector<game::BaseCarScript*>{truck, crane, digger}));
    EXPECT_EQ(manager->ListOfActiveCarObjects.size(), 3u);
    EXPECT_EQ(manager->ListOfActiveCarBtnObjects,
              (std::vector<engine::GameObject*>{hud->BtnTruck, hud->BtnCrane, hud->BtnExcavatorWithHook}));
    EXPECT_EQ(manager->CurrentlyActiveAndInputEnabledCarScript, truck);
    EXPECT_EQ(manager->CurrentlyActiveAndInputEnabledCar, &truck->gameObject());
    EXPECT_TRUE(truck->InputEnabled);
    EXPECT_FALSE(crane->InputEnabled || digger->InputEnabled);
    // The remaining buttons close up and the destroy button moves back.
    EXPECT_EQ(AnchoredOf(hud->BtnExcavatorWithHook), (engine::Vec2{80, -190}));
    EXPECT_FLOAT_EQ(AnchoredOf(hud->BtnDestroy).x, 232.0f);
    EXPECT_FALSE(Shown(hud->destroyBtnAnim));

    hud->BtnDestroyPressed();
    hud->BtnDestroyPressed();
    EXPECT_EQ(manager->ListOfActiveCarScripts, (std::vector<game::BaseCarScript*>{digger}));
    EXPECT_FALSE(Shown(hud->BtnDestroy));
    hud->BtnDestroyPressed();  // the last vehicle stays, whatever calls the handler
    EXPECT_EQ(manager->ListOfActiveCarScripts.size(), 1u);
    EXPECT_TRUE(digger->InputEnabled);
}

TEST_F(CarButtonsTest, CarGateStopsSwitchingAndDestroying) {
    FourCars();
    hud->DeactivateAllActiveCarButtons();
    hud->BtnVehiclePressed(3);
    hud->BtnDestroyPressed();
    EXPECT_EQ(manager->CurrentlyActiveAndInputEnabledCarScript, truck);
    EXPECT_EQ(manager->ListOfActiveCarScripts.size(), 4u);
    hud->ActivateAllActiveCarButtons();
    hud->BtnVehiclePressed(3);
    EXPECT_EQ(manager->CurrentlyActiveAndInputEnabledCarScript, crane);
    EXPECT_TRUE(crane->InputEnabled);
    EXPECT_FALSE(truck->InputEnabled);
}

TEST_F(CarButtonsTest, SwitchingKeepsTheHeldFlags) {
    FourCars();
    hud->BtnLeftPressed();
    hud->BtnVehiclePressed(12);
    EXPECT_TRUE(hud->BtnLeftTouched);
}

// --- Timer and result dialogs ---

TEST_F(HudTest, TimerRunsFromTheFirstTouchAndPausesDoNotCount) {
    TruckLevel(2, 4);
    Frames(10, 0.1f);  // before any touch nothing is timed
    EXPECT_FALSE(hud->levelStarted);
    TouchScreen();
    engine.Frame(0.1f);
    EXPECT_TRUE(hud->levelStarted);
    const float start = hud->levelStartTime;
    hud->BtnPausePressed();
    Frames(100, 0.1f);  // ten seconds of pause
    hud->BtnPausePressed();
    TouchScreen();  // later touches do not restart it
    engine.Frame(0.0f);
    EXPECT_FLOAT_EQ(hud->levelStartTime, start);
    while (engine::Time::time() - start < 83.4 - 1e-4) engine.Frame(0.1f);
    hud->LoadGoalDlg();

    EXPECT_FLOAT_EQ(hud->levelTime, 83.4f);
    EXPECT_EQ(TextOf(hud->DlgGoalLblTimeDigitsText), "1:23:4");
    EXPECT_EQ(TextOf(hud->DlgGoalLblText), "关卡完成！");
    EXPECT_TRUE(hud->newRecord);
    EXPECT_TRUE(hud->LevelCompleted);
    EXPECT_FLOAT_EQ(game::LevelRecords::BestTime(2, 4), 83.4f);
    EXPECT_EQ(game::LevelRecords::HighestLevelPassed(2), 4);
    EXPECT_EQ(CountCalls("OpenWin"), 1);
    for (auto* part : {hud->DlgGoalBGImg, hud->DlgGoalLblText, hud->DlgGoalLblTimeText, hud->DlgGoalLblTimeDigitsText,
                       hud->DlgGoalBtnBack, hud->DlgGoalBtnAgain, hud->DlgGoalBtnNext})
        EXPECT_TRUE(Shown(part)) << part->Name();
    EXPECT_TRUE(hud->CarButtonsDisabled && hud->VehicleControlButtonsDisabled && hud->GameLogicButtonsDisabled);
    EXPECT_FALSE(manager->CurrentlyActiveAndInputEnabledCarScript->InputEnabled);
}

TEST_F(HudTest, EqualTimeIsNoNewRecordAndTheLabelBlinksOnlyForOne) {
    game::LevelRecords::UpdateStoredProgress(2, 4, 83.4f);
    TruckLevel(2, 4);
    hud->levelStarted = true;
    hud->StartTimer();
    hud->levelStartTime = static_cast<float>(engine::Time::time()) - 83.4f;
    hud->LoadGoalDlg();
    EXPECT_FALSE(hud->newRecord);
    Frames(40, 0.02f);
    EXPECT_FALSE(Shown(hud->DlgGoalLblTimeNewRecordText));
}

TEST_F(HudTest, NewRecordLabelBlinksTwentyFramesOnTwentyOff) {
    TruckLevel();
    hud->LoadGoalDlg();
    ASSERT_TRUE(hud->newRecord);
    while (engine::Time::frameCount() % 20 != 19) engine.Frame(0.02f);
    engine.Frame(0.02f);
    EXPECT_TRUE(Shown(hud->DlgGoalLblTimeNewRecordText));
    EXPECT_EQ(TextOf(hud->DlgGoalLblTimeNewRecordText), "重新开始");
    Frames(19, 0.02f);
    EXPECT_TRUE(Shown(hud->DlgGoalLblTimeNewRecordText));
    engine.Frame(0.02f);
    EXPECT_FALSE(Shown(hud->DlgGoalLblTimeNewRecordText));
}

TEST_F(HudTest, FailDialogOpensOnceHowEverOftenItIsAsked) {
    TruckLevel();
    hud->LoadFailDlg();
    hud->LoadFailDlg();
    EXPECT_EQ(CountCalls("OpenLose"), 1);
    EXPECT_EQ(TextOf(hud->DlgFailLblText), "关卡失败！");
    for (auto* part : {hud->DlgFailBGImg, hud->DlgFailLblText, hud->DlgFailBtnAgain, hud->DlgFailBtnExit})
        EXPECT_TRUE(Shown(part)) << part->Name();
    EXPECT_TRUE(hud->CarButtonsDisabled && hud->VehicleControlButtonsDisabled && hud->GameLogicButtonsDisabled);
    EXPECT_FALSE(game::GamePrefs::HasKey(game::LevelRecords::HighestLevelPassedKey(2)));
    hud->BtnDlgFailAgainPressed();
    engine.Frame(0.0f);
    EXPECT_EQ(loads, (std::vector<std::string>{"MenuForAd", "2-4"}));
}

struct NextCase {
    const char* label;
    int world, level;
    std::vector<std::string> loads;
    int storedLevel;  // "LevelNumber" afterwards; 0 = not written
};
void PrintTo(const NextCase& c, std::ostream* os) { *os << c.label; }

class NextButtonTest : public HudFixture, public ::testing::WithParamInterface<NextCase> {};

TEST_P(NextButtonTest, LeadsToTheNextLevelOrBackToTheWorldsAtTheLastOne) {
    const NextCase& c = GetParam();
    Level(c.world, c.level);
    AddCar("Truck", 11);
    Begin();
    hud->LoadGoalDlg();
    hud->BtnDlgGoalNextPressed();
    EXPECT_FALSE(Shown(hud->DlgGoalBGImg));
    engine.Frame(0.0f);
    EXPECT_EQ(loads, c.loads);
    EXPECT_EQ(game::GamePrefs::GetInt("LevelNumber", 0), c.storedLevel);
    if (c.storedLevel) EXPECT_EQ(game::GamePrefs::GetInt("WorldNumber", 0), c.world);
}

INSTANTIATE_TEST_SUITE_P(Levels, NextButtonTest,
                         ::testing::Values(NextCase{"World5Level10", 5, 10, {"MenuForAd", "5-11"}, 11},
                                           NextCase{"World5LastLevel11", 5, 11, {"MenuForAd", "MenuWorlds"}, 0},
                                           NextCase{"World3Level11", 3, 11, {"MenuForAd", "3-12"}, 12},
                                           NextCase{"World3LastLevel12", 3, 12, {"MenuForAd", "MenuWorlds"}, 0}),
                         testsupport::NameByLabel());

TEST_F(HudTest, SkipRewardPassesTheLevelAndGoesOn) {
    TruckLevel(4, 2);
    TouchScreen();
    engine.Frame(1.0f);
    Frames(5, 1.0f);
    hud->NextLevel();
    engine.Frame(0.0f);
    EXPECT_EQ(loads, (std::vector<std::string>{"MenuForAd", "4-3"}));
    EXPECT_EQ(game::LevelRecords::HighestLevelPassed(4), 2);
    EXPECT_GT(game::LevelRecords::BestTime(4, 2), 0.0f);
}

TEST_F(HudTest, BackButtonsLeaveForTheWorldMenu) {
    TruckLevel();
    hud->LoadGoalDlg();
    hud->BtnDlgGoalBackPressed();
    engine.Frame(0.0f);
    EXPECT_EQ(loads, (std::vector<std::string>{"MenuWorlds"}));
}

// --- Desktop keys ---

TEST_F(CarButtonsTest, KeysPressTheShownButtonsThroughTheSameHandlers) {
    Level(1, 1);
    hud->gameObject().AddComponent<game::KeyboardControls>();
    truck = &AddCar("Truck", 11);
    digger = &AddCar("Digger", 5);
    Begin();
    auto key = [this](const char* k, bool down) {
        engine.GetInput().QueueKey(k, down);
        engine.Frame(0.02f);
    };
    key("d", true);
    EXPECT_TRUE(hud->BtnRightTouched);
    EXPECT_TRUE(hud->levelStarted);  // a key counts as the first touch
    key("d", false);
    EXPECT_FALSE(hud->BtnRightTouched);

    key("space", true);  // the truck has no grab button
    key("space", false);
    EXPECT_EQ(hud->TouchIdGrabItem, 0);
    key("2", true);
    EXPECT_EQ(manager->CurrentlyActiveAndInputEnabledCarScript, digger);
    key("space", true);
    key("space", false);
    EXPECT_EQ(hud->TouchIdGrabItem, 1);
    key("tab", true);
    EXPECT_EQ(manager->CurrentlyActiveAndInputEnabledCarScript, truck);

    key("left", true);
    key("escape", true);  // pause closes the control gate: the release is swallowed as for a finger
    EXPECT_TRUE(hud->Paused);
    key("left", false);
    key("p", true);
    EXPECT_FALSE(hud->Paused);
    EXPECT_TRUE(hud->BtnLeftTouched);
}
