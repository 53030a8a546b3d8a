// The per-level setup: controls and framing per vehicle id, the levels that frame a vehicle
// differently or offer the handbrake, and the opening task text with its dialog size.
#include "HudFixture.h"

#include "game/controls/LevelSetupTable.h"
#include "tests/support/CaseNames.h"

using game::LevelSetupTable;
using hudtest::HudFixture;

namespace {

// Layout letter per vehicle id 0..26.
constexpr const char* kLayouts = "BCCGEFFEBADAABCCGEFFEBADAAH";

// Reads the HUD and the camera back into the table's own types, so a test can compare what is on
// screen with a table row in one EXPECT_EQ.
class SetupTableTest : public HudFixture {
protected:
    // What the HUD shows, in the layout letters' terms.
    LevelSetupTable::Controls Visible() const {
        // A group of buttons counts as shown only when each button in it is shown. With BtnLeft
        // shown and BtnRight hidden, drive comes out false, the same as with both hidden.
        LevelSetupTable::Controls c;
        c.drive = Shown(hud->VehicleControls().BtnLeft) && Shown(hud->VehicleControls().BtnRight);
        c.circle = Shown(hud->VehicleControls().BtnCircleDown) && Shown(hud->VehicleControls().BtnCircleLeft) && Shown(hud->VehicleControls().BtnCircleRight) &&
                   Shown(hud->VehicleControls().BtnCircleUp);
        c.grab = Shown(hud->VehicleControls().BtnGrabItem);
        c.leftPanel = Shown(hud->VehicleControls().BtnLeftPanelDown) && Shown(hud->VehicleControls().BtnLeftPanelUp);
        c.rightPanel = Shown(hud->VehicleControls().BtnRightPanelDown) && Shown(hud->VehicleControls().BtnRightPanelUp);
        // The second right-hand pair is read apart from the first, because layout D shows both
        // while B and C show only the first.
        c.rightPanel2 = Shown(hud->VehicleControls().BtnRightPanelDown2) && Shown(hud->VehicleControls().BtnRightPanelUp2);
        c.dronePanel = Shown(hud->VehicleControls().DroneUIPanel);
        c.cranePanel = Shown(hud->VehicleControls().CraneUIPanel);
        return c;
    }
    // The values are matched to Framing's fields by position: size, then X distance, then Y
    // distance. A literal such as {9.5f, 3, 2} in the level cases below is read in the same order.
    LevelSetupTable::Framing Framing() const {
        return {cameraScript->OrthographicSize, cameraScript->DistanceX, cameraScript->DistanceY};
    }
};

}  // namespace

TEST(LevelSetupTableTest, LayoutsShowTheirControls) {
    using L = LevelSetupTable::Layout;
    using C = LevelSetupTable::Controls;
    // Fields left out of an initialiser take their defaults, so each comparison also covers the
    // controls its line does not name. The parentheses are needed once there are two fields, since
    // braces do not stop the macro from splitting its arguments at a comma.
    EXPECT_EQ(LevelSetupTable::ControlsOf(L::A), (C{.drive = true}));
    EXPECT_EQ(LevelSetupTable::ControlsOf(L::B), (C{.drive = true, .rightPanel = true}));
    EXPECT_EQ(LevelSetupTable::ControlsOf(L::C), (C{.drive = true, .leftPanel = true, .rightPanel = true}));
    EXPECT_EQ(LevelSetupTable::ControlsOf(L::D), (C{.drive = true, .rightPanel = true, .rightPanel2 = true}));
    EXPECT_EQ(LevelSetupTable::ControlsOf(L::E), (C{.drive = true, .circle = true, .leftPanel = true}));
    EXPECT_EQ(LevelSetupTable::ControlsOf(L::F), (C{.drive = true, .circle = true, .grab = true, .leftPanel = true}));
    // G and H have no drive buttons; the crane panel or the drone panel is the only control group
    // shown.
    EXPECT_EQ(LevelSetupTable::ControlsOf(L::G), (C{.cranePanel = true}));
    EXPECT_EQ(LevelSetupTable::ControlsOf(L::H), (C{.dronePanel = true}));
}

TEST(LevelSetupTableTest, RowsExistForEveryCarButtonOnly) {
    // The letter is turned into the enumerator's number, which needs Layout to run A, B, C and so
    // on from 0. Id 3 has the letter G, so its layout must be 6. Ids 13 to 25 repeat the letters
    // of ids 0 to 12.
    for (int id = 0; id < LevelSetupTable::kVehicleCount; ++id) {
        // This has to be an ASSERT, because the next line dereferences the row.
        ASSERT_NE(LevelSetupTable::Row(id), nullptr) << id;
        EXPECT_EQ(static_cast<int>(LevelSetupTable::Row(id)->layout), kLayouts[id] - 'A') << id;
    }
    // An id on either side of the table gives a null row, so a caller with an unchecked id has to
    // test for it.
    EXPECT_EQ(LevelSetupTable::Row(-1), nullptr);
    EXPECT_EQ(LevelSetupTable::Row(27), nullptr);  // the trailer is never switched to
    EXPECT_STREQ(LevelSetupTable::Row(26)->carButton, "BtnDrone");
    EXPECT_STREQ(LevelSetupTable::Row(13)->carButton, "BtnBigTruckFlipped");
}

TEST(LevelSetupTableTest, EveryExistingLevelHasATaskText) {
    // Of the 108 combinations only 5-12 has no text. Comparing two booleans catches a missing text
    // and also one that turns up for 5-12.
    for (int world = 1; world <= 9; ++world)
        for (int level = 1; level <= 12; ++level)
            EXPECT_EQ(LevelSetupTable::TaskText(world, level).empty(), world == 5 && level == 12) << world << "-" << level;
    EXPECT_EQ(LevelSetupTable::TaskText(5, 11), "将所有物品移动到其轮廓位置。");
    EXPECT_EQ(LevelSetupTable::TaskText(6, 12), "将物品装上卡车");
    EXPECT_EQ(LevelSetupTable::TaskText(3, 9), "用石头填满洞，然后将板条箱和桶移动到目标位置。");
    // A world or level outside the table gives an empty text.
    EXPECT_TRUE(LevelSetupTable::TaskText(10, 1).empty());
    EXPECT_TRUE(LevelSetupTable::TaskText(1, 0).empty());
}

// Each id in a level without exceptions: its layout on screen and its row's framing.
class VehicleRowTest : public SetupTableTest, public ::testing::WithParamInterface<int> {};

// The car has to be added before Begin, which makes the first car added the driven one. No vehicle
// button is pressed here, so the layout and framing come from that first switch.
TEST_P(VehicleRowTest, SwitchingShowsTheLayoutAndFramesTheCamera) {
    const int id = GetParam();
    Level(9, 9);
    game::BaseCarScript& car = AddCar("Vehicle", id);
    Begin();
    // The row is used without a null check because the parameters stop before kVehicleCount, the
    // same range RowsExistForEveryCarButtonOnly checks for null.
    const auto* row = LevelSetupTable::Row(id);
    EXPECT_EQ(Visible(), LevelSetupTable::ControlsOf(row->layout));
    EXPECT_EQ(Framing(), row->framing);
    EXPECT_EQ(cameraScript->Target, car.CameraTarget);
    EXPECT_FALSE(Shown(hud->VehicleControls().BtnHandbrake));
    EXPECT_TRUE(car.InputEnabled);
    // Nothing is grabbed in this test, so a row that refreshes the picture gives the open one. For
    // the other rows the picture must stay unset.
    EXPECT_EQ(hud->VehicleControls().BtnGrabItemSourceImage->picture, row->refreshGrabPicture ? "GrabOpen" : "");
}

// Range leaves out its upper end. Test names must be unique within a suite, so two rows with the
// same car button would clash here.
INSTANTIATE_TEST_SUITE_P(AllIds, VehicleRowTest, ::testing::Range(0, LevelSetupTable::kVehicleCount),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return testsupport::AsTestName(LevelSetupTable::Row(info.param)->carButton);
                         });

// Id 11 has layout A and id 5 has layout F. Going there and back shows that a switch hides the
// previous vehicle's controls as well as showing the new ones.
TEST_F(SetupTableTest, TruckToHookExcavatorAndBackSwapsTheArmControls) {
    Level(1, 1);
    AddCar("Truck", 11);
    game::BaseCarScript& digger = AddCar("Digger", 5);
    Begin();
    EXPECT_EQ(Visible(), (LevelSetupTable::Controls{.drive = true}));
    // The grab is set before the switch, so the closed picture must come from the digger's state
    // at the moment it is selected.
    digger.ItemIsGrabbed = true;
    hud->BtnVehiclePressed(5);
    EXPECT_EQ(Visible(), (LevelSetupTable::Controls{.drive = true, .circle = true, .grab = true, .leftPanel = true}));
    EXPECT_EQ(hud->VehicleControls().BtnGrabItemSourceImage->picture, "GrabClosed");
    hud->BtnVehiclePressed(11);
    EXPECT_EQ(Visible(), (LevelSetupTable::Controls{.drive = true}));
}

// One vehicle in one level, with the handbrake visibility and framing expected there. The cases
// fill it by position, so the order of the fields matters.
struct LevelCase {
    const char* label;
    int id, world, level;
    bool handbrake;
    LevelSetupTable::Framing framing;
};
// gtest finds this by argument lookup and prints the label in place of the struct's raw bytes.
void PrintTo(const LevelCase& c, std::ostream* os) { *os << c.label; }

class LevelExceptionTest : public SetupTableTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(LevelExceptionTest, HandbrakeAndFramingFollowTheLevel) {
    const LevelCase& c = GetParam();
    Level(c.world, c.level);
    game::BaseCarScript& car = AddCar("Vehicle", c.id);
    // Set before Begin so that, where the button is offered, its picture must already show the
    // engaged state when the level opens.
    car.HandbrakeIsOn = true;
    Begin();
    EXPECT_EQ(Shown(hud->VehicleControls().BtnHandbrake), c.handbrake);
    if (c.handbrake) EXPECT_EQ(hud->VehicleControls().BtnHandbrakeSourceImage->picture, "HandbrakeOn");
    EXPECT_EQ(Framing(), c.framing);
}

// The first row reads as vehicle 11 in level 4-5, handbrake shown, camera size 9.5 and distances 3
// and 2. The second keeps the vehicle and framing but moves to 4-6, so only the handbrake differs.
// A handbrake and a special framing are thus checked as independent exceptions.
INSTANTIATE_TEST_SUITE_P(Levels, LevelExceptionTest,
                         ::testing::Values(LevelCase{"truck with handbrake, 4-5", 11, 4, 5, true, {9.5f, 3, 2}},
                                           LevelCase{"truck, not in the next level, 4-6", 11, 4, 6, false, {9.5f, 3, 2}},
                                           LevelCase{"truck, framing only, 4-11", 11, 4, 11, false, {9.5f, 3, 1}},
                                           LevelCase{"crane framed closer, 1-4", 3, 1, 4, false, {10, 0, -6}},
                                           LevelCase{"crane with its own row, 1-3", 3, 1, 3, false, {11, 2, -6}},
                                           LevelCase{"big truck, both at once, 4-8", 0, 4, 8, true, {9.5f, 2, 0}},
                                           LevelCase{"hook excavator framed, 4-9", 5, 4, 9, false, {10.5f, 10, -0.5f}},
                                           LevelCase{"flipped long truck with handbrake, 5-5", 22, 5, 5, true, {9.5f, -2, 2}},
                                           LevelCase{"flipped truck framed, 9-8", 24, 9, 8, false, {9, 2, 2}}),
                         testsupport::NameByLabel());

// Vehicle 11 is offered the handbrake in 4-5 and vehicle 12 is not, so visibility depends on the
// vehicle as well as the level and must be worked out again on each switch.
TEST_F(SetupTableTest, HandbrakeHidesWhenSwitchingToAVehicleWithoutOne) {
    Level(4, 5);
    AddCar("Truck", 11);
    AddCar("Van", 12);
    Begin();
    EXPECT_TRUE(Shown(hud->VehicleControls().BtnHandbrake));
    hud->BtnVehiclePressed(12);
    EXPECT_FALSE(Shown(hud->VehicleControls().BtnHandbrake));
}

// --- Task texts ---

TEST_F(SetupTableTest, LevelOpensWithItsTextInTheDialogThatFitsIt) {
    Level(5, 11);
    AddCar("Truck", 11);
    Begin();
    EXPECT_EQ(hud->Task().DlgCurrentText, "将所有物品移动到其轮廓位置。");
    // The row count comes from the HUD's own calculation, so this test does not fix how the text
    // wraps. If it gives 2, only dialogs[1] may be shown.
    const int rows = hud->Task().CalculateNumberOfLines(hud->Task().DlgCurrentText);
    ASSERT_GE(rows, 1);
    engine::GameObject* dialogs[] = {hud->Task().DlgLevelInfoOneRow, hud->Task().DlgLevelInfoTwoRow, hud->Task().DlgLevelInfoThreeRow,
                                     hud->Task().DlgLevelInfoFourRow};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Shown(dialogs[i]), i + 1 == rows) << i;
}

TEST_F(SetupTableTest, RowCountChoosesTheDialogAndTooLongShowsNone) {
    Level(1, 1);
    AddCar("Truck", 11);
    Begin();
    engine::GameObject* dialogs[] = {hud->Task().DlgLevelInfoOneRow, hud->Task().DlgLevelInfoTwoRow, hud->Task().DlgLevelInfoThreeRow,
                                     hud->Task().DlgLevelInfoFourRow};
    engine::GameObject* labels[] = {hud->Task().LblLevelInfoOneRow, hud->Task().LblLevelInfoTwoRow, hud->Task().LblLevelInfoThreeRow,
                                    hud->Task().LblLevelInfoFourRow};
    const std::string texts[] = {"一", "一\n二", "一\n二\n三", "一\n二\n三\n四", "一\n二\n三\n四\n五"};
    // The same HUD takes all five texts in turn, so each load must also hide the dialog left by
    // the one before. At n = 5 no index satisfies i + 1 == n and the four dialogs must be hidden,
    // yet the text is still stored as the current one.
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        hud->LoadProperDlgWithText(texts[n - 1]);
        EXPECT_EQ(hud->Task().DlgCurrentText, texts[n - 1]);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(Shown(dialogs[i]), i + 1 == n) << i;
        // There are four labels, so the five-row text has none to compare and must not index the
        // array.
        if (n <= 4) EXPECT_EQ(TextOf(labels[n - 1]), texts[n - 1]);
    }
}

// Closing must hide both the dialog and the arrow but keep DlgCurrentText, because Info shows that
// text again. The prompt loaded here has replaced the level's opening text, so it is the one that
// must return.
TEST_F(SetupTableTest, InfoRepeatsTheLatestPromptAndClosingHidesTheArrow) {
    Level(1, 1);
    AddCar("Truck", 11);
    Begin();
    hud->LoadProperDlgWithText("把另一辆车移开。");
    hud->ShowDestroyBtnArrowAnim(true);
    hud->BtnDlgInfoClosePressed();
    EXPECT_FALSE(Shown(hud->Task().DlgLevelInfoOneRow));
    EXPECT_FALSE(Shown(hud->CarButtons().destroyBtnAnim));
    hud->BtnInfoPressed();
    EXPECT_EQ(CountCalls("OpenGameUI"), 1);
    EXPECT_EQ(hud->Task().DlgCurrentText, "把另一辆车移开。");
    EXPECT_EQ(TextOf(hud->Task().LblLevelInfoOneRow), "把另一辆车移开。");
    EXPECT_TRUE(Shown(hud->Task().DlgLevelInfoOneRow));
}
