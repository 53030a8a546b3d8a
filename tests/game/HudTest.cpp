// The HUD: pressed flags, press counters and the three gates, car buttons and their slots,
// the destroy button, pause, the level timer and the goal and fail dialogs.
#include "HudFixture.h"

#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "game/controls/KeyboardControls.h"
#include "game/level/ControlState.h"
#include "game/level/LevelRecords.h"
#include "game/level/LevelVehicle.h"
#include "tests/support/CaseNames.h"

using hudtest::HudFixture;
using game::TouchManagerScript;

namespace {

// Describes one control through member pointers, so a single loop can run the same checks on all
// of them: a handler is called with (hud->*c.press)() and its flag read with Controls.*c.flag.
struct ControlCase {
    const char* name;
    void (TouchManagerScript::*press)();
    void (TouchManagerScript::*release)();
    bool game::ControlState::*flag;
};

// The check for side effects compares these rows with one another, so a new control needs a row
// here to be covered by it.
const ControlCase kControls[] = {
    {"Left", &TouchManagerScript::BtnLeftPressed, &TouchManagerScript::BtnLeftReleased, &game::ControlState::BtnLeftTouched},
    {"Right", &TouchManagerScript::BtnRightPressed, &TouchManagerScript::BtnRightReleased, &game::ControlState::BtnRightTouched},
    {"CircleDown", &TouchManagerScript::BtnCircleDownPressed, &TouchManagerScript::BtnCircleDownReleased, &game::ControlState::BtnCircleDownTouched},
    {"CircleLeft", &TouchManagerScript::BtnCircleLeftPressed, &TouchManagerScript::BtnCircleLeftReleased, &game::ControlState::BtnCircleLeftTouched},
    {"CircleRight", &TouchManagerScript::BtnCircleRightPressed, &TouchManagerScript::BtnCircleRightReleased, &game::ControlState::BtnCircleRightTouched},
    {"CircleUp", &TouchManagerScript::BtnCircleUpPressed, &TouchManagerScript::BtnCircleUpReleased, &game::ControlState::BtnCircleUpTouched},
    {"LeftPanelDown", &TouchManagerScript::BtnLeftPanelDownPressed, &TouchManagerScript::BtnLeftPanelDownReleased, &game::ControlState::BtnLeftPanelDownTouched},
    {"LeftPanelUp", &TouchManagerScript::BtnLeftPanelUpPressed, &TouchManagerScript::BtnLeftPanelUpReleased, &game::ControlState::BtnLeftPanelUpTouched},
    {"RightPanelDown", &TouchManagerScript::BtnRightPanelDownPressed, &TouchManagerScript::BtnRightPanelDownReleased, &game::ControlState::BtnRightPanelDownTouched},
    {"RightPanelUp", &TouchManagerScript::BtnRightPanelUpPressed, &TouchManagerScript::BtnRightPanelUpReleased, &game::ControlState::BtnRightPanelUpTouched},
    {"RightPanelDown2", &TouchManagerScript::BtnRightPanelDown2Pressed, &TouchManagerScript::BtnRightPanelDown2Released, &game::ControlState::BtnRightPanelDown2Touched},
    {"RightPanelUp2", &TouchManagerScript::BtnRightPanelUp2Pressed, &TouchManagerScript::BtnRightPanelUp2Released, &game::ControlState::BtnRightPanelUp2Touched},
    {"GrabItem", &TouchManagerScript::BtnGrabItemPressed, &TouchManagerScript::BtnGrabItemReleased, &game::ControlState::BtnGrabItemTouched},
    {"Handbrake", &TouchManagerScript::BtnHandbrakePressed, &TouchManagerScript::BtnHandbrakeReleased, &game::ControlState::BtnHandbrakeTouched},
};

class HudTest : public HudFixture {
protected:
    // One truck and nothing else. Tests that need a second vehicle, or vehicles in a given order,
    // build their level themselves.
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
        EXPECT_TRUE(manager->Controls.*c.flag);
        // Catches a handler that sets a second flag besides its own, which the line above would
        // miss. Rows are told apart by address, so both loops have to go by reference; with copies
        // a row would be compared with itself.
        for (const ControlCase& other : kControls)
            if (&other != &c) EXPECT_FALSE(manager->Controls.*other.flag) << other.name;
        (hud->*c.release)();
        EXPECT_FALSE(manager->Controls.*c.flag);

        // The flag is clear at this point, so a press that slipped past the closed gate would show
        // at once.
        hud->DeactivateAllVehicleControlButtons();
        (hud->*c.press)();
        EXPECT_FALSE(manager->Controls.*c.flag);
        hud->ActivateAllVehicleControlButtons();
        (hud->*c.press)();
        hud->DeactivateAllVehicleControlButtons();
        (hud->*c.release)();  // releases are gated too: the flag stays set
        EXPECT_TRUE(manager->Controls.*c.flag);
        // The flag is still set from the refused release. It has to be cleared with the gate open,
        // or the next control in the table would find a foreign flag set and fail.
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
    EXPECT_EQ(manager->Controls.TouchIdGrabItem, 2);
    EXPECT_EQ(manager->Controls.TouchIdHandbrake, 1);

    // The grab flag was released before the gate closes, so its being false below shows that the
    // press was refused. The handbrake was left pressed, which is why only its counter is checked.
    // A refused press that still stepped the grab counter would look like a new press to a hook
    // and drop its load.
    hud->DeactivateAllVehicleControlButtons();
    hud->BtnGrabItemPressed();
    hud->BtnHandbrakePressed();
    EXPECT_EQ(manager->Controls.TouchIdGrabItem, 2);
    EXPECT_EQ(manager->Controls.TouchIdHandbrake, 1);
    EXPECT_FALSE(manager->Controls.BtnGrabItemTouched);
}

TEST_F(HudTest, FlagHeldIntoPauseSurvivesAReleaseDuringThePause) {
    TruckLevel();
    hud->BtnRightPressed();
    hud->BtnPausePressed();
    EXPECT_TRUE(hud->Pause().Paused);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(Shown(hud->Pause().ImgPaused));
    EXPECT_EQ(CountCalls("OpenPaus"), 1);
    // The pause has closed the control gate, so this release is ignored and the flag stays set
    // through the pause.
    hud->BtnRightReleased();
    hud->BtnVehiclePressed(11);  // car buttons are closed too
    // The pause button is not stopped by the gates it closes itself; otherwise a pause could not
    // be ended.
    hud->BtnPausePressed();
    EXPECT_FALSE(hud->Pause().Paused);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), hud->Pause().DefaultTimeScale);
    EXPECT_FALSE(Shown(hud->Pause().ImgPaused));
    // Ending the pause does not clear held controls: the vehicle still sees the button as pressed
    // until a release arrives with the gate open, as it does on the next line.
    EXPECT_TRUE(manager->Controls.BtnRightTouched);
    hud->BtnRightReleased();
    EXPECT_FALSE(manager->Controls.BtnRightTouched);
}

TEST_F(HudTest, PauseHoldsTheSoundOnlyWhenTheSoundIsOn) {
    TruckLevel();
    // The audio state is shared by the whole process, so the test sets its own starting point
    // instead of relying on what ran before.
    engine::Audio::SetPaused(false);
    hud->BtnPausePressed();
    EXPECT_TRUE(engine::Audio::IsPaused());
    hud->BtnPausePressed();
    EXPECT_FALSE(engine::Audio::IsPaused());

    // Music and effects are both switched off. The sound is running at this moment, so a pause
    // that held it regardless of the settings would show in the next check.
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
    EXPECT_FALSE(hud->Pause().Paused);
    EXPECT_EQ(CountCalls("OpenGameUI"), 0);
    engine.Frame(0.0f);
    // The list ends with the ad scene. With the gate open the level's own name follows it, as the
    // next test shows with 3-7.
    EXPECT_EQ(loads, (std::vector<std::string>{"MenuForAd"}));
}

TEST_F(HudTest, AgainReloadsTheLevelAfterTheAdScene) {
    TruckLevel(3, 7);
    hud->BtnAgainPressed();
    // One frame is enough for both loads: the ad scene comes first, then the level named after the
    // manager's world and level numbers.
    engine.Frame(0.0f);
    EXPECT_EQ(loads, (std::vector<std::string>{"MenuForAd", "3-7"}));
}

TEST_F(HudTest, CreationReportsThePlaySceneAndWiresTheSkipButton) {
    TruckLevel();
    EXPECT_EQ(CountCalls("OpenPlayScene"), 1);
    ASSERT_NE(hud->btnRate, nullptr);
    EXPECT_EQ(hud->CarButtons().ListOfCarBtns.size(), 27u);
    // The position in the list is the vehicle's id: the truck has id 11 and its button is at index
    // 11. BtnVehiclePressed() takes the same id.
    EXPECT_EQ(hud->CarButtons().ListOfCarBtns[11], hud->CarButtons().BtnTruck);
    hud->btnRate->GetComponent<engine::Button>()->AddOnClick([] {});  // the HUD's own callback came first
    EXPECT_EQ(CountCalls("WatchVideoNextLevel"), 0);
    // This handler only asks the host for the video. Passing the level is the work of NextLevel(),
    // which SkipRewardPassesTheLevelAndGoesOn covers.
    hud->NextLevel1();
    EXPECT_EQ(CountCalls("WatchVideoNextLevel"), 1);
    EXPECT_FALSE(Shown(hud->CarButtons().BtnDestroy));  // one vehicle: nothing to destroy
    EXPECT_EQ(TextOf(hud->Task().txtWorldLevel), "模式 2 关卡 4");
}

// --- Car buttons, slots and the destroy button ---

class CarButtonsTest : public HudTest {
protected:
    // Four vehicles listed in an order unlike their ids.
    void FourCars() {
        // The ids run 11, 3, 12, 5, so list order and id order give different results and a test
        // can tell which one was used.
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
    const engine::GameObject* expected[] = {hud->CarButtons().BtnTruck, hud->CarButtons().BtnCrane, hud->CarButtons().BtnVan, hud->CarButtons().BtnExcavatorWithHook};
    // The buttons fill columns of three from top to bottom, 75 apart, and the next column starts
    // 160 further right. The fourth button therefore goes to the top of the second column at x
    // 240.
    const engine::Vec2 slots[] = {{80, -40}, {80, -115}, {80, -190}, {240, -40}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(Shown(expected[i]));
        EXPECT_EQ(AnchoredOf(expected[i]), slots[i]) << i;
    }
    // Four buttons need two columns, which puts the destroy button at 372. With three left there
    // is one column and it moves to 232, as the next test shows.
    EXPECT_FLOAT_EQ(AnchoredOf(hud->CarButtons().BtnDestroy).x, 372.0f);
    EXPECT_TRUE(Shown(hud->CarButtons().BtnDestroy));
}

TEST_F(CarButtonsTest, DestroyRemovesTheActiveVehicleAndTheFirstRemainingTakesOver) {
    FourCars();
    // Makes the van active, the third of four, so the removal leaves vehicles on both sides of the
    // gap in the lists.
    hud->BtnVehiclePressed(12);
    ASSERT_EQ(manager->CurrentlyActiveAndInputEnabledCarScript, van);
    hud->ShowDestroyBtnArrowAnim(true);
    hud->BtnDestroyPressed();

    EXPECT_FALSE(van->gameObject().ActiveSelf());
    EXPECT_FALSE(Shown(hud->CarButtons().BtnVan));
    // Scripts, objects and buttons are kept in three lists in the same order. They have to lose
    // the same entry together, or a position would no longer mean the same vehicle in all three.
    EXPECT_EQ(manager->ListOfActiveCarScripts, (std::vector<game::LevelVehicle*>{truck, crane, digger}));
    EXPECT_EQ(manager->ListOfActiveCarObjects.size(), 3u);
    EXPECT_EQ(manager->ListOfActiveCarBtnObjects,
              (std::vector<engine::GameObject*>{hud->CarButtons().BtnTruck, hud->CarButtons().BtnCrane, hud->CarButtons().BtnExcavatorWithHook}));
    // The first vehicle in the list takes over, not the neighbour of the one removed: that is the
    // truck, although the crane stood right before the van.
    EXPECT_EQ(manager->CurrentlyActiveAndInputEnabledCarScript, truck);
    EXPECT_EQ(manager->CurrentlyActiveAndInputEnabledCar, &truck->gameObject());
    EXPECT_TRUE(truck->InputEnabled);
    EXPECT_FALSE(crane->InputEnabled || digger->InputEnabled);
    // The remaining buttons close up and the destroy button moves back.
    EXPECT_EQ(AnchoredOf(hud->CarButtons().BtnExcavatorWithHook), (engine::Vec2{80, -190}));
    EXPECT_FLOAT_EQ(AnchoredOf(hud->CarButtons().BtnDestroy).x, 232.0f);
    // The arrow was switched on before the press, so the destroy handler is what hides it.
    EXPECT_FALSE(Shown(hud->CarButtons().destroyBtnAnim));

    // The truck is active and goes first, then the crane that took over from it, which leaves the
    // digger.
    hud->BtnDestroyPressed();
    hud->BtnDestroyPressed();
    EXPECT_EQ(manager->ListOfActiveCarScripts, (std::vector<game::LevelVehicle*>{digger}));
    EXPECT_FALSE(Shown(hud->CarButtons().BtnDestroy));
    hud->BtnDestroyPressed();  // the last vehicle stays, whatever calls the handler
    EXPECT_EQ(manager->ListOfActiveCarScripts.size(), 1u);
    EXPECT_TRUE(digger->InputEnabled);
}

TEST_F(CarButtonsTest, CarGateStopsSwitchingAndDestroying) {
    FourCars();
    hud->DeactivateAllActiveCarButtons();
    // With the gate closed the request for the crane is dropped and not kept for later: the truck
    // is still active, and the crane needs a new press once the gate is open.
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
    // The flags belong to the level manager and not to a vehicle, so a button still held carries
    // over to the vehicle switched to.
    EXPECT_TRUE(manager->Controls.BtnLeftTouched);
}

// --- Timer and result dialogs ---

TEST_F(HudTest, TimerRunsFromTheFirstTouchAndPausesDoNotCount) {
    TruckLevel(2, 4);
    Frames(10, 0.1f);  // before any touch nothing is timed
    EXPECT_FALSE(hud->Timer().levelStarted);
    TouchScreen();
    // The queued touch is handled in this frame, which is where the timer starts.
    engine.Frame(0.1f);
    EXPECT_TRUE(hud->Timer().levelStarted);
    const float start = hud->Timer().levelStartTime;
    hud->BtnPausePressed();
    // The time scale is 0 during the pause, so these frames add nothing to engine::Time::time(),
    // the clock the level time is measured with.
    Frames(100, 0.1f);  // ten seconds of pause
    hud->BtnPausePressed();
    TouchScreen();  // later touches do not restart it
    // A frame of length 0 lets the HUD see the second touch without moving the clock.
    engine.Frame(0.0f);
    EXPECT_FLOAT_EQ(hud->Timer().levelStartTime, start);
    while (engine::Time::time() - start < 83.4 - 1e-4) engine.Frame(0.1f);
    // Opening the dialog fixes the level time. The loop above stops 0.0001 s short of the target,
    // so rounding errors added up over hundreds of frames cannot cost one frame of 0.1 s too many.
    hud->LoadGoalDlg();

    EXPECT_FLOAT_EQ(hud->Timer().levelTime, 83.4f);
    // 83.4 s are 1 minute, 23 seconds and 4 tenths.
    EXPECT_EQ(TextOf(hud->Results().DlgGoalLblTimeDigitsText), "1:23:4");
    EXPECT_EQ(TextOf(hud->Results().DlgGoalLblText), "关卡完成！");
    // The fixture cleared the preferences, so there was no stored time to beat.
    EXPECT_TRUE(hud->Timer().newRecord);
    EXPECT_TRUE(manager->LevelCompleted);
    EXPECT_FLOAT_EQ(game::LevelRecords::BestTime(2, 4), 83.4f);
    EXPECT_EQ(game::LevelRecords::HighestLevelPassed(2), 4);
    EXPECT_EQ(CountCalls("OpenWin"), 1);
    for (auto* part : {hud->Results().DlgGoalBGImg, hud->Results().DlgGoalLblText, hud->Results().DlgGoalLblTimeText, hud->Results().DlgGoalLblTimeDigitsText,
                       hud->Results().DlgGoalBtnBack, hud->Results().DlgGoalBtnAgain, hud->Results().DlgGoalBtnNext})
        EXPECT_TRUE(Shown(part)) << part->Name();
    // The dialog closes all three gates and switches off the vehicle's input, so play cannot go on
    // behind it.
    EXPECT_TRUE(hud->CarButtons().CarButtonsDisabled && hud->VehicleControls().VehicleControlButtonsDisabled && hud->GameLogicButtonsDisabled);
    EXPECT_FALSE(manager->CurrentlyActiveAndInputEnabledCarScript->InputEnabled);
}

TEST_F(HudTest, EqualTimeIsNoNewRecordAndTheLabelBlinksOnlyForOne) {
    // Stored before the level begins; the run below then takes exactly the same time, and only a
    // shorter one would count as a record.
    game::LevelRecords::UpdateStoredProgress(2, 4, 83.4f);
    TruckLevel(2, 4);
    hud->Timer().levelStarted = true;
    hud->Timer().StartTimer();
    // Moves the start back by 83.4 s, so the level time is reached at once without stepping
    // through hundreds of frames.
    hud->Timer().levelStartTime = static_cast<float>(engine::Time::time()) - 83.4f;
    hud->LoadGoalDlg();
    EXPECT_FALSE(hud->Timer().newRecord);
    Frames(40, 0.02f);
    EXPECT_FALSE(Shown(hud->Results().DlgGoalLblTimeNewRecordText));
}

TEST_F(HudTest, NewRecordLabelBlinksTwentyFramesOnTwentyOff) {
    TruckLevel();
    // No time is stored for this level, so finishing it sets a record.
    hud->LoadGoalDlg();
    ASSERT_TRUE(hud->Timer().newRecord);
    while (engine::Time::frameCount() % 20 != 19) engine.Frame(0.02f);
    // The loop stops at a frame number with remainder 19, so this frame is a multiple of 20 and
    // turns the label on. Aligning by remainder keeps the test independent of how many frames have
    // run before.
    engine.Frame(0.02f);
    EXPECT_TRUE(Shown(hud->Results().DlgGoalLblTimeNewRecordText));
    EXPECT_EQ(TextOf(hud->Results().DlgGoalLblTimeNewRecordText), "重新开始");
    Frames(19, 0.02f);
    EXPECT_TRUE(Shown(hud->Results().DlgGoalLblTimeNewRecordText));
    // After the 19 frames above, this is the next multiple of 20, where the label goes off.
    engine.Frame(0.02f);
    EXPECT_FALSE(Shown(hud->Results().DlgGoalLblTimeNewRecordText));
}

TEST_F(HudTest, FailDialogOpensOnceHowEverOftenItIsAsked) {
    TruckLevel();
    hud->LoadFailDlg();
    // The second request changes nothing; the host is told of the lost level once.
    hud->LoadFailDlg();
    EXPECT_EQ(CountCalls("OpenLose"), 1);
    EXPECT_EQ(TextOf(hud->Results().DlgFailLblText), "关卡失败！");
    for (auto* part : {hud->Results().DlgFailBGImg, hud->Results().DlgFailLblText, hud->Results().DlgFailBtnAgain, hud->Results().DlgFailBtnExit})
        EXPECT_TRUE(Shown(part)) << part->Name();
    EXPECT_TRUE(hud->CarButtons().CarButtonsDisabled && hud->VehicleControls().VehicleControlButtonsDisabled && hud->GameLogicButtonsDisabled);
    // Failing stores no progress: the key for this world is not even created.
    EXPECT_FALSE(game::GamePrefs::HasKey(game::LevelRecords::HighestLevelPassedKey(2)));
    // Works although the dialog has closed the game logic gate. The level loads again after the ad
    // scene, which the ordinary again button does not achieve behind a closed gate.
    hud->BtnDlgFailAgainPressed();
    engine.Frame(0.0f);
    EXPECT_EQ(loads, (std::vector<std::string>{"MenuForAd", "2-4"}));
}

struct NextCase {
    const char* label;
    int world, level;
    // The scenes expected after the press, in order.
    std::vector<std::string> loads;
    int storedLevel;  // "LevelNumber" afterwards; 0 = not written
};
void PrintTo(const NextCase& c, std::ostream* os) { *os << c.label; }

// HudFixture is already a testing::Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class NextButtonTest : public HudFixture, public ::testing::WithParamInterface<NextCase> {};

TEST_P(NextButtonTest, LeadsToTheNextLevelOrBackToTheWorldsAtTheLastOne) {
    const NextCase& c = GetParam();
    Level(c.world, c.level);
    AddCar("Truck", 11);
    Begin();
    hud->LoadGoalDlg();
    hud->BtnDlgGoalNextPressed();
    // Checked before the frame below, because that frame carries out the load and puts another
    // scene in place.
    EXPECT_FALSE(Shown(hud->Results().DlgGoalBGImg));
    engine.Frame(0.0f);
    EXPECT_EQ(loads, c.loads);
    EXPECT_EQ(game::GamePrefs::GetInt("LevelNumber", 0), c.storedLevel);
    // The world is stored together with the level when there is a next one; the rows that end in
    // the world menu leave the level unwritten.
    if (c.storedLevel) EXPECT_EQ(game::GamePrefs::GetInt("WorldNumber", 0), c.world);
}

// The last level depends on the world: 11 in world 5, 12 in world 3. The two rows for level 11
// show it, since 5-11 leads to the menu and 3-11 goes on to 3-12.
INSTANTIATE_TEST_SUITE_P(Levels, NextButtonTest,
                         ::testing::Values(NextCase{"World5Level10", 5, 10, {"MenuForAd", "5-11"}, 11},
                                           NextCase{"World5LastLevel11", 5, 11, {"MenuForAd", "MenuWorlds"}, 0},
                                           NextCase{"World3Level11", 3, 11, {"MenuForAd", "3-12"}, 12},
                                           NextCase{"World3LastLevel12", 3, 12, {"MenuForAd", "MenuWorlds"}, 0}),
                         testsupport::NameByLabel());

TEST_F(HudTest, NextLeadsBackToTheWorldsWhenTheNextLevelIsNotInTheBuild) {
    // Reports each scene except 1-5 as present. Level 4 is not the last of its world by number, so
    // the missing scene is what sends the player back to the menu.
    engine.SetSceneCatalog([](const std::string& name) { return name != "1-5"; });
    Level(1, 4);
    AddCar("Truck", 11);
    Begin();
    hud->LoadGoalDlg();
    hud->BtnDlgGoalNextPressed();
    engine.Frame(0.0f);
    EXPECT_EQ(loads, (std::vector<std::string>{"MenuForAd", "MenuWorlds"}));
    EXPECT_EQ(game::GamePrefs::GetInt("LevelNumber", 0), 0) << "a level that is not there was chosen";
}

TEST_F(HudTest, SkipRewardPassesTheLevelAndGoesOn) {
    TruckLevel(4, 2);
    // The touch starts the timer and the five frames of 1 s after it give the run a length, so the
    // best time checked at the end is above zero.
    TouchScreen();
    engine.Frame(1.0f);
    Frames(5, 1.0f);
    // The reward skips the goal dialog: it stores the level as passed with its time and loads the
    // next one after the ad scene.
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
    // Leaving for the menu shows no ad scene first, unlike playing again or going on.
    EXPECT_EQ(loads, (std::vector<std::string>{"MenuWorlds"}));
}

// --- Desktop keys ---

TEST_F(CarButtonsTest, KeysPressTheShownButtonsThroughTheSameHandlers) {
    Level(1, 1);
    // Added between Level() and Begin(), while the tree is still inactive, so the keys are awake
    // together with the rest of the HUD.
    hud->gameObject().AddComponent<game::KeyboardControls>();
    truck = &AddCar("Truck", 11);
    digger = &AddCar("Digger", 5);
    Begin();
    // Runs one frame per change of a key. Queuing a press and its lift into the same frame would
    // not show the state in between, which the checks read.
    auto key = [this](const char* k, bool down) {
        engine.GetInput().QueueKey(k, down);
        engine.Frame(0.02f);
    };
    key("d", true);
    EXPECT_TRUE(manager->Controls.BtnRightTouched);
    EXPECT_TRUE(hud->Timer().levelStarted);  // a key counts as the first touch
    key("d", false);
    EXPECT_FALSE(manager->Controls.BtnRightTouched);

    // The key works through the buttons on show: no grab button, no press, so the counter stays at
    // 0. The same key after the switch to the digger raises it to 1.
    key("space", true);  // the truck has no grab button
    key("space", false);
    EXPECT_EQ(manager->Controls.TouchIdGrabItem, 0);
    // The digit is a place in the vehicle list counted from 1, not an id; the digger is second and
    // has id 5.
    key("2", true);
    EXPECT_EQ(manager->CurrentlyActiveAndInputEnabledCarScript, digger);
    key("space", true);
    key("space", false);
    EXPECT_EQ(manager->Controls.TouchIdGrabItem, 1);
    // Moves on to the next vehicle. The digger is the last of the two, so the step wraps round to
    // the truck.
    key("tab", true);
    EXPECT_EQ(manager->CurrentlyActiveAndInputEnabledCarScript, truck);

    key("left", true);
    key("escape", true);  // pause closes the control gate: the release is swallowed as for a finger
    EXPECT_TRUE(hud->Pause().Paused);
    key("left", false);
    // P and escape work the same switch, so one can end the pause that the other began.
    key("p", true);
    EXPECT_FALSE(hud->Pause().Paused);
    EXPECT_TRUE(manager->Controls.BtnLeftTouched);
}
