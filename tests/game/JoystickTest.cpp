// The on-screen sticks: the stick widget (knob, movement modes, direction events, fingers), the
// stick that presses the arrow buttons through the HUD's own handlers, and the desktop keys
// that reach the controls the crane's and the drone's panels stand in for.
#include "HudFixture.h"

#include "engine/ui/PointerHandler.h"
#include "game/controls/JoystickController.h"
#include "game/controls/JoystickToTouch.h"
#include "game/controls/KeyboardControls.h"
#include "game/controls/RegisterControlsComponents.h"
#include "game/controls/VehicleControlPanel.h"
#include "game/level/ControlState.h"
#include "tests/support/CaseNames.h"

#include <string>
#include <vector>

using game::ControlState;
using game::JoystickMode;
using hudtest::HudFixture;

namespace {

// The stick's rect is 200 x 200 reference pixels centred on the 1280 x 720 screen.
constexpr engine::Vec2 kCentre{640, 360};

// Turns an offset from the stick's centre into a pointer event. The y offset is subtracted because
// screen y grows downward: {0, 80} becomes the screen point {640, 280}. The finger defaults to 0,
// so events built without one all belong to the same touch.
engine::PointerEventData At(engine::Vec2 offset, int finger = 0) {
    engine::PointerEventData e;
    e.finger = finger;
    e.position = {kCentre.x + offset.x, kCentre.y - offset.y};  // offsets y up, screen y down
    e.inside = true;
    return e;
}

// Tests feed pointer events straight to the stick. JoystickToTouch then reads the stick in the
// next frame and passes presses to the HUD, and the result shows up in the level manager's control
// flags.
class JoystickTest : public HudFixture {
protected:
    void SetUp() override {
        game::RegisterControlsComponents();  // the direction events call HUD methods by name
        Level(1, 1);
        AddCar("Crane", 3);
        Begin();
        engine::GameObject& canvas = scene().CreateObject("StickCanvas");
        canvas.AddComponent<engine::Canvas>();
        stickObject = &scene().CreateObject("Stick", &canvas);
        stickObject->AddComponent<engine::RectTransform>()->sizeDelta = {200, 200};
        engine::GameObject& knob = scene().CreateObject("Knob", stickObject);
        auto* knobRect = knob.AddComponent<engine::RectTransform>();
        knobRect->sizeDelta = {60, 60};
        knob.AddComponent<engine::Image>()->color = {1, 1, 1, 1};
        stick = stickObject->AddComponent<game::JoystickController>();
        // Nothing looks up these links, so they are wired by hand before the first frame that
        // follows. Otherwise the components would update without a knob, a stick or a HUD.
        stick->joystickButton = knobRect;
        toTouch = stickObject->AddComponent<game::JoystickToTouch>();
        toTouch->joystick = stick;
        toTouch->touchManager = hud;
        Frames(1, 1.0f / 60);
    }

    // Presses at the centre and then drags, so the deflection comes from the drag alone. The
    // closing frame is for JoystickToTouch, which needs it to update the flags; InputVector
    // already has its new value when OnDrag returns.
    void Deflect(engine::Vec2 offset) {
        stick->OnPointerDown(At({0, 0}));
        stick->OnDrag(At(offset));
        Frames(1, 1.0f / 60);
    }
    // Lifts finger 0, the one Deflect put down.
    void Release() {
        stick->OnPointerUp(At({0, 0}));
        Frames(1, 1.0f / 60);
    }
    const ControlState& Flags() const { return manager->Controls; }

    engine::GameObject* stickObject = nullptr;
    game::JoystickController* stick = nullptr;
    game::JoystickToTouch* toTouch = nullptr;
};

// One row of the mode table. The pointers to members name the flags that must be set, and every
// other flag in kArrows must then be clear.
struct ModeCase {
    std::string label;
    JoystickMode mode;
    engine::Vec2 deflection;
    std::vector<bool ControlState::*> pressed;
};
// GoogleTest finds this by argument-dependent lookup and prints the label in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.label; }

using S = ControlState;
// The flags compared in each mode case. A flag missing from this list goes unchecked, even when a
// row names it in pressed.
const std::vector<bool S::*> kArrows = {&S::BtnLeftTouched,          &S::BtnRightTouched,
                                         &S::BtnCircleDownTouched,    &S::BtnCircleLeftTouched,
                                         &S::BtnCircleRightTouched,   &S::BtnCircleUpTouched,
                                         &S::BtnLeftPanelDownTouched, &S::BtnLeftPanelUpTouched,
                                         &S::BtnRightPanelDownTouched, &S::BtnRightPanelUpTouched};

// With a radius of 90, {80, 80} is about 113 long and is pulled back to the ring, which leaves
// about 0.71 on each axis, enough to press both directions. {15, -15} leaves about 0.17 on each
// axis and presses nothing.
const ModeCase kModes[] = {
    {"crane up and right", JoystickMode::CraneMode, {80, 80}, {&S::BtnRightTouched, &S::BtnRightPanelUpTouched}},
    {"crane down and left", JoystickMode::CraneMode, {-80, -80}, {&S::BtnLeftTouched, &S::BtnRightPanelDownTouched}},
    {"drone right only", JoystickMode::DroneMode, {90, 0}, {&S::BtnRightTouched}},
    {"both up and left", JoystickMode::BothMode, {-80, 80}, {&S::BtnCircleLeftTouched, &S::BtnCircleUpTouched}},
    {"left panel ignores sideways", JoystickMode::LeftPanel, {80, -80}, {&S::BtnLeftPanelDownTouched}},
    {"right panel up", JoystickMode::RightPanel, {0, 80}, {&S::BtnRightPanelUpTouched}},
    {"right panel 2 maps nothing", JoystickMode::RightPanel2, {80, 80}, {}},
    {"inside the dead zone", JoystickMode::CraneMode, {15, -15}, {}},
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one the fixture already has.
class JoystickModeTest : public JoystickTest, public ::testing::WithParamInterface<ModeCase> {};

}  // namespace

TEST_P(JoystickModeTest, DeflectionPressesTheSameFlagsAsTheButtonsAndLettingGoReleasesThem) {
    const ModeCase& c = GetParam();
    toTouch->joystickMode = c.mode;
    Deflect(c.deflection);
    for (bool S::*flag : kArrows) {
        // Compares the whole set, so an extra press fails as well as a missing one. "drone right
        // only" expects BtnRightTouched set and the other nine clear.
        const bool expected = std::find(c.pressed.begin(), c.pressed.end(), flag) != c.pressed.end();
        EXPECT_EQ(Flags().*flag, expected);
    }
    Release();
    for (bool S::*flag : kArrows) EXPECT_FALSE(Flags().*flag) << "the next frame after letting go";
}

INSTANTIATE_TEST_SUITE_P(Table, JoystickModeTest, ::testing::ValuesIn(kModes), testsupport::NameByLabel());

TEST_F(JoystickTest, ADisabledHudTakesNoFlagFromADeflectedStick) {
    toTouch->joystickMode = JoystickMode::CraneMode;
    // Shut off before the stick moves, so the test covers refused presses and not the release of
    // flags already held.
    hud->DeactivateAllVehicleControlButtons();
    Deflect({80, 80});
    EXPECT_FALSE(Flags().BtnRightTouched);
    EXPECT_FALSE(Flags().BtnRightPanelUpTouched);
}

TEST_F(JoystickTest, AStickAtRestNeverLetsGoOfAButtonHeldBesideIt) {
    toTouch->joystickMode = JoystickMode::CraneMode;
    // Set through the HUD without the stick. An adapter that wrote its own resting state into the
    // flags each frame would clear it during the next three frames.
    hud->BtnRightPanelUpPressed();  // another finger (or a key) holds the hoist
    Frames(3, 1.0f / 60);
    EXPECT_TRUE(Flags().BtnRightPanelUpTouched);
    // A purely sideways pull presses only the right arrow, so letting go must clear that one and
    // leave the hoist flag alone.
    Deflect({80, 0});
    Release();
    EXPECT_TRUE(Flags().BtnRightPanelUpTouched) << "the stick lets go only of what it pressed";
    EXPECT_FALSE(Flags().BtnRightTouched);
}

TEST_F(JoystickTest, AHiddenStickLetsGoOfWhatItHolds) {
    toTouch->joystickMode = JoystickMode::DroneMode;
    Deflect({-80, 80});
    // Proves that the stick really pressed something; without it the checks after hiding could
    // pass on flags that were never set.
    ASSERT_TRUE(Flags().BtnLeftTouched);
    stickObject->SetActive(false);  // its panel hides when another vehicle is chosen
    // No frame runs between hiding and this check, so the release has to happen during
    // deactivation itself. A hidden object gets no later update in which to do it.
    EXPECT_FALSE(Flags().BtnLeftTouched);
    EXPECT_FALSE(Flags().BtnRightPanelUpTouched);
}

TEST_F(JoystickTest, KnobFollowsTheFingerWithinTheRingAndRecentresOnRelease) {
    // Far outside the ring: the knob stops at maxStickRadius, and the input, the knob's offset
    // divided by that radius, stops at 1.
    Deflect({300, 0});
    EXPECT_FLOAT_EQ(stick->InputVector().x, 1.0f) << "pulled back onto the ring";
    EXPECT_FLOAT_EQ(stick->joystickButton->anchoredPosition.x, stick->maxStickRadius);
    EXPECT_TRUE(stick->IsDragging());
    Release();
    EXPECT_EQ(stick->InputVector(), (engine::Vec2{0, 0}));
    EXPECT_EQ(stick->joystickButton->anchoredPosition, (engine::Vec2{0, 0}));
    EXPECT_FALSE(stick->IsDragging());
}

TEST_F(JoystickTest, DominantAxisModeKeepsBothAxesUntilOneLeadsByATenthOfTheRadius) {
    stick->movementMode = 4;  // radius 90: the lead must exceed 9
    // The lead is 50 - 45 = 5, not above 9, so both axes stay. The next drag leads by 60 - 45 =
    // 15, and the weaker axis drops to exactly 0.
    Deflect({50, 45});
    EXPECT_NEAR(stick->InputVector().x, 50.0f / 90, 1e-5);
    EXPECT_NEAR(stick->InputVector().y, 45.0f / 90, 1e-5);
    stick->OnDrag(At({60, 45}));
    EXPECT_NEAR(stick->InputVector().x, 60.0f / 90, 1e-5);
    EXPECT_EQ(stick->InputVector().y, 0.0f);
}

TEST_F(JoystickTest, ASecondFingerOnTheStickLeavesTheFirstInCharge) {
    stick->OnPointerDown(At({0, 0}, 0));
    stick->OnDrag(At({60, 0}, 0));
    // The second finger pulls the opposite way, so x would turn negative if it took over the
    // stick. Only the lift of finger 0 may recentre it.
    stick->OnPointerDown(At({-60, 0}, 1));
    stick->OnDrag(At({-60, 0}, 1));
    EXPECT_GT(stick->InputVector().x, 0.0f);
    stick->OnPointerUp(At({-60, 0}, 1));
    EXPECT_GT(stick->InputVector().x, 0.0f) << "the second finger's lift is not the first's";
    stick->OnPointerUp(At({60, 0}, 0));
    EXPECT_EQ(stick->InputVector().x, 0.0f);
}

TEST_F(JoystickTest, UpDirectionFiresOncePerCrossingOfTheThreshold) {
    stick->onUpDirection = {"TouchManager:BtnInfoPressed"};
    // Calls are counted against this baseline, so any made while the level was set up don't
    // matter.
    int before = CountCalls("OpenGameUI");
    stick->OnPointerDown(At({0, 0}));
    stick->OnDrag(At({0, 60}));
    stick->OnDrag(At({0, 80}));  // still beyond: no second event
    EXPECT_EQ(CountCalls("OpenGameUI"), before + 1);
    // 20 of 90 is about 0.22 and lies below the threshold, while 60 of 90, about 0.67, lies beyond
    // it.
    stick->OnDrag(At({0, 20}));  // back below re-arms
    stick->OnDrag(At({0, 70}));
    EXPECT_EQ(CountCalls("OpenGameUI"), before + 2);
}

namespace {

class PanelKeysTest : public HudFixture {};

}  // namespace

TEST_F(PanelKeysTest, KeysReachTheControlsTheCraneAndDronePanelsStandInFor) {
    Level(1, 1);
    hud->gameObject().AddComponent<game::KeyboardControls>();
    AddCar("Crane", 3);
    AddCar("Drone", 26);
    Begin();
    // Runs one frame per key change, so each press or release is handled before the next is
    // queued.
    auto key = [this](const char* k, bool down) {
        engine.GetInput().QueueKey(k, down);
        engine.Frame(0.02f);
    };
    ASSERT_FALSE(Shown(hud->VehicleControls().BtnLeft)) << "the crane shows its panel, not the arrows";
    key("a", true);
    key("t", true);
    EXPECT_TRUE(manager->Controls.BtnLeftTouched);
    EXPECT_TRUE(manager->Controls.BtnRightPanelUpTouched);
    key("a", false);
    key("t", false);
    key("r", true);  // the crane has no wire buttons of its own
    EXPECT_FALSE(manager->Controls.BtnLeftPanelUpTouched);
    key("r", false);
    key("space", true);
    key("space", false);
    EXPECT_EQ(manager->Controls.TouchIdGrabItem, 1);
    // Chooses the second vehicle added, the drone. The same key that did nothing for the crane now
    // sets the flag, and its release above makes this a fresh press.
    key("2", true);
    key("r", true);
    EXPECT_TRUE(manager->Controls.BtnLeftPanelUpTouched) << "the drone's wire button";
}
