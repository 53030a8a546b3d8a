// The hook mechanism every lifting vehicle shares: the hook grab with its press rule and drop
// pause, the simple winch and the stall-detecting winch.
#include "VehicleTestRig.h"

#include "engine/core/Layers.h"
#include "engine/physics/DistanceJoint2D.h"
#include "game/vehicles/ExcavatorWithHookGrabScript.h"
#include "game/vehicles/ExcavatorWithTelescopeGrabScript.h"
#include "game/vehicles/SimpleWinch.h"
#include "game/vehicles/StallWinch.h"
#include "tests/support/CaseNames.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using vehicletest::VehicleTestRig;

namespace {

/// A hook that releases as the crane's does: the grab button is lifted with the release.
class CraneStyleHook : public game::HookGrab {
public:
    // AddComponent<Hook>() in HookScene passes no arguments, so the variant has to be fixed here;
    // that lets the template build this hook exactly like the two real grab scripts.
    CraneStyleHook() : HookGrab(game::HookGrabVariants::kCraneWithHook) {}
};

/// A vehicle with a kinematic hook resting on a loose box: the test moves the hook by hand.
template <class Hook>
struct HookScene {
    VehicleTestRig rig{false};
    game::BaseCarScript* car = nullptr;
    Hook* hook = nullptr;
    engine::Rigidbody2D* hookBody = nullptr;
    engine::Rigidbody2D* box = nullptr;

    // The box is 1 high and centred at 0.5, so its top lies at 1.0. The hook's collider is 0.5
    // high and centred at 1.24, so its underside lies at 0.99. The overlap of 0.01 gives contact
    // without any movement; change one of these heights and the grab tests lose their contact.
    explicit HookScene(const std::string& boxLayer = "Item") {
        engine::Scene& scene = rig.engine.ActiveScene();
        engine::GameObject& boxObject = scene.CreateObject("Box");
        boxObject.SetLayer(engine::Layers::NameToLayer(boxLayer));
        boxObject.transform.SetPosition({8, 0.5f});
        box = boxObject.AddComponent<engine::Rigidbody2D>();
        boxObject.AddComponent<engine::BoxCollider2D>()->setSize({1, 1});
        car = &rig.AddVehicle<game::BaseCarScript>("Excavator", {0, 1.5f}, {1.4f, -1.4f}, [&](game::BaseCarScript& c) {
            engine::GameObject& hookObject = scene.CreateObject("Hook", &c.gameObject());
            hookObject.transform.SetPosition({8, 1.24f});
            hookBody = hookObject.AddComponent<engine::Rigidbody2D>();
            // Kinematic, so neither gravity nor the weight of a hanging box moves the hook. It
            // goes where setVelocity sends it and otherwise stays at its start position.
            hookBody->setBodyType(engine::RigidbodyType2D::Kinematic);
            hookObject.AddComponent<engine::BoxCollider2D>()->setSize({0.6f, 0.5f});
            hook = hookObject.AddComponent<Hook>();
        });
        car->InputEnabled = true;
    }

    // A press has two halves: the flag says that a finger is down, the counter says which press it
    // is. Without the increment, a second call would look to the hook like the finger that made
    // the catch, and nothing would be let go. LiftGrab leaves the counter alone.
    void PressGrab() {
        rig.Press(&game::ControlState::BtnGrabItemTouched);
        ++rig.manager->Controls.TouchIdGrabItem;
    }
    void LiftGrab() { rig.Release(&game::ControlState::BtnGrabItemTouched); }
    bool Holds() const { return car->ItemIsGrabbed; }
    /// Seconds of game time, stepped at the fixed step (the level runs at time scale 1 here).
    void Wait(float seconds) { rig.Steps(static_cast<int>(seconds / engine::Time::kFixedDeltaTime + 0.5f)); }
};

TEST(HookGrabTest, HoldingGrabOnAnItemCatchesItAndTheSamePressNeverLetsGo) {
    HookScene<game::ExcavatorWithHookGrabScript> s;
    s.PressGrab();
    s.Wait(0.1f);
    ASSERT_TRUE(s.Holds());
    EXPECT_EQ(s.hook->Item, &s.box->gameObject());
    // PressGrab has run once, so the number stored with the catch is 1. The live counter stays at
    // 1 while the finger is down; the second PressGrab below makes it 2, and that difference marks
    // a new press.
    EXPECT_EQ(s.hook->TouchIdCheck, 1);
    EXPECT_NE(s.hook->gameObject().GetComponent<engine::DistanceJoint2D>(), nullptr);

    // Lifting the hook lifts the box with it, for as long as the same finger stays down.
    s.hookBody->setVelocity({0, 2});
    // In this second the hook climbs 2 units, from 1.24 to about 3.24. The box started at 0.5, so
    // the bound of 1.2 leaves room for slack and swing but is out of reach for a box left on the
    // ground.
    s.Wait(1.0f);
    EXPECT_TRUE(s.Holds());
    EXPECT_GT(s.box->position().y, 1.2f) << "the box hangs from the hook (held 1.35 below its centre)";

    s.LiftGrab();
    s.Wait(0.1f);
    EXPECT_TRUE(s.Holds()) << "lifting the finger lets nothing go";
    s.PressGrab();
    s.Wait(0.04f);
    EXPECT_FALSE(s.Holds()) << "a new press lets go";
    EXPECT_EQ(s.hook->gameObject().GetComponent<engine::DistanceJoint2D>(), nullptr);
}

TEST(HookGrabTest, TheTelescopeHookPinsTheItemAndMarksItGrabbedWhileHeld) {
    HookScene<game::ExcavatorWithTelescopeGrabScript> s;
    // The other tests catch a box without an item script, so a catch must work without one. It is
    // added here so that the mark set on the item can be read.
    auto* item = s.box->gameObject().AddComponent<game::BaseItemScript>();
    s.PressGrab();
    s.Wait(0.1f);
    ASSERT_TRUE(s.Holds());
    // This hook holds with a hinge, where the hook grab uses a distance joint.
    EXPECT_NE(s.hook->gameObject().GetComponent<engine::HingeJoint2D>(), nullptr);
    EXPECT_TRUE(item->IsGrabbed);
    s.LiftGrab();
    s.Wait(0.04f);
    s.PressGrab();
    s.Wait(0.04f);
    EXPECT_FALSE(item->IsGrabbed);
}

TEST(HookGrabTest, WithoutTheGrabButtonOrWithoutInputNothingIsCaught) {
    HookScene<game::ExcavatorWithHookGrabScript> s;
    s.Wait(0.2f);
    EXPECT_FALSE(s.Holds()) << "touching alone grabs nothing";
    // Contact is still there and the button is about to be held too, so the input switch is the
    // one condition left that can prevent the catch.
    s.car->InputEnabled = false;
    s.PressGrab();
    s.Wait(0.2f);
    EXPECT_FALSE(s.Holds()) << "the hook of an inactive vehicle grabs nothing";
}

TEST(HookGrabTest, OnlyObjectsOnTheItemLayerAreCaught) {
    // The same scene and press as in the first catch test, with nothing but the layer changed. The
    // null Item below shows that the box was not even remembered as a candidate.
    HookScene<game::ExcavatorWithHookGrabScript> s("Default");
    s.PressGrab();
    s.Wait(0.2f);
    EXPECT_FALSE(s.Holds());
    EXPECT_EQ(s.hook->Item, nullptr);
}

TEST(HookGrabTest, AReleasedItemFallsAtItsOwnSpeedWithTheHooksSidewaysSpeed) {
    HookScene<game::ExcavatorWithHookGrabScript> s;
    s.PressGrab();
    s.Wait(0.1f);
    s.LiftGrab();
    s.hookBody->setVelocity({1.5f, 1.0f});
    s.Wait(0.5f);
    ASSERT_TRUE(s.Holds());
    s.box->setVelocity({-0.4f, -2.5f});  // the box's own motion at the moment of release
    s.PressGrab();
    s.rig.engine.Frame(0.0f);  // a frame without a physics step: the release alone acts
    ASSERT_FALSE(s.Holds());
    // The sideways speed is the hook's 1.5 and replaces the box's -0.4, while the vertical speed
    // stays the box's -2.5 and does not become the hook's 1.0. All four numbers differ, so a
    // mix-up shows. A physics step before this check would let gravity change the -2.5.
    EXPECT_FLOAT_EQ(s.box->velocity().x, 1.5f);
    EXPECT_FLOAT_EQ(s.box->velocity().y, -2.5f);
}

TEST(HookGrabTest, AfterARelease_TheHookTakesNothingForThePauseThenGrabsAgainWhileTheButtonIsHeld) {
    HookScene<game::ExcavatorWithHookGrabScript> s;
    s.PressGrab();
    s.Wait(0.1f);
    s.LiftGrab();
    s.Wait(0.1f);
    s.PressGrab();  // releases, and stays held
    s.rig.engine.Frame(0.0f);
    ASSERT_FALSE(s.Holds());
    EXPECT_TRUE(s.hook->DropIsGoingOnForAMoment);
    EXPECT_FALSE(s.hook->GrabColl->Enabled()) << "the hook lets the item fall clear";
    // The waits add up from the release: 0.4 s lies inside the pause of 0.5 s, and 0.4 + 0.3 = 0.7
    // s lies past it. The spare 0.2 s lets the collider come back and touch the box, which is
    // still under the unmoved hook.
    s.Wait(0.4f);
    EXPECT_FALSE(s.Holds()) << "no grab during the 0.5 s pause";
    s.Wait(0.3f);
    EXPECT_FALSE(s.hook->DropIsGoingOnForAMoment);
    EXPECT_TRUE(s.hook->GrabColl->Enabled());
    EXPECT_TRUE(s.Holds()) << "the held button grabs again on the next contact";
}

TEST(HookGrabTest, ACraneStyleReleaseLiftsTheGrabButtonSoOnlyANewPressGrabsAgain) {
    HookScene<CraneStyleHook> s;
    s.PressGrab();
    s.Wait(0.1f);
    s.LiftGrab();
    s.PressGrab();
    s.rig.engine.Frame(0.0f);
    ASSERT_FALSE(s.Holds());
    // The release itself cleared the flag; LiftGrab was not called after the second press.
    EXPECT_FALSE(s.rig.manager->Controls.BtnGrabItemTouched);
    // 0.6 s outlasts the pause of 0.5 s, so the cleared flag is what keeps the hook empty. In the
    // test before this one, the button still held at this point caught the box again.
    s.Wait(0.6f);
    EXPECT_FALSE(s.Holds());
    s.PressGrab();
    s.Wait(0.1f);
    EXPECT_TRUE(s.Holds());
}

TEST(HookGrabTest, SwitchingAwayKeepsTheItemAndNeitherGrabNorReleaseRuns) {
    HookScene<game::ExcavatorWithHookGrabScript> s;
    s.PressGrab();
    s.Wait(0.1f);
    // Input goes off before the second press. With input on, that press would raise the counter to
    // 2 and drop the box.
    s.car->InputEnabled = false;
    s.LiftGrab();
    s.PressGrab();
    s.Wait(0.2f);
    EXPECT_TRUE(s.Holds());
}

// --- Winches ---

struct SimpleWinchCase {
    std::string label;
    // Length of the wire before the step; expected is the length after it.
    float wire;
    bool up, down, touching;
    float expected;
};
// GoogleTest finds this overload by the argument's type and prints the label in failure messages
// instead of the bytes of the struct.
void PrintTo(const SimpleWinchCase& c, std::ostream* os) { *os << c.label; }

class SimpleWinchTest : public ::testing::TestWithParam<SimpleWinchCase> {};

TEST_P(SimpleWinchTest, MovesTheWireOneStepWithinItsLimits) {
    const SimpleWinchCase& c = GetParam();
    VehicleTestRig rig(true);
    engine::GameObject& object = rig.engine.ActiveScene().CreateObject("Winch");
    object.AddComponent<engine::Rigidbody2D>();
    auto* wire = object.AddComponent<engine::DistanceJoint2D>();
    wire->setDistance(c.wire);
    // The step length 0.1 and the longest wire 8 are passed in, while the shortest wire of 0.5 is
    // the winch's own. No frame runs here, so the check sees the arithmetic of a single step
    // without the physics.
    game::SimpleWinch::Step(wire, c.up, c.down, c.touching, 0.1f, 8.0f);
    EXPECT_NEAR(wire->distance(), c.expected, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Cases, SimpleWinchTest,
                         ::testing::Values(SimpleWinchCase{"up shortens", 3.0f, true, false, false, 2.9f},
                                           SimpleWinchCase{"up stops at the shortest wire", 0.5f, true, false, false, 0.5f},
                                           SimpleWinchCase{"up may pass the shortest by less than a step", 0.55f, true,
                                                           false, false, 0.45f},
                                           SimpleWinchCase{"down pays out", 3.0f, false, true, false, 3.1f},
                                           SimpleWinchCase{"down stops while the hook touches", 3.0f, false, true, true, 3.0f},
                                           SimpleWinchCase{"down stops at the longest wire", 8.0f, false, true, false, 8.0f},
                                           SimpleWinchCase{"both held cancel", 3.0f, true, true, false, 3.0f}),
                         testsupport::NameByLabel());

/// A stall-detecting winch on a free hook whose tip height and swing the test sets by hand.
struct StallScene {
    VehicleTestRig rig{true};
    engine::DistanceJoint2D* wire = nullptr;
    engine::GameObject* tip = nullptr;
    engine::Rigidbody2D* hook = nullptr;
    // These three hold the current stall window. The winch keeps no state of its own: Step() hands
    // them over and the winch writes the new values back, which is why the tests can read them
    // afterwards.
    bool started = false;
    float startTime = 0.0f;
    float startY = 0.0f;

    StallScene() {
        engine::Scene& scene = rig.engine.ActiveScene();
        engine::GameObject& hookObject = scene.CreateObject("Hook");
        hook = hookObject.AddComponent<engine::Rigidbody2D>();
        wire = hookObject.AddComponent<engine::DistanceJoint2D>();
        wire->setDistance(4.0f);
        // The tip is a separate object and not a child of the hook, so a test can sink it without
        // moving the hook's body.
        tip = &scene.CreateObject("HookTip");
        rig.Steps(1);
    }
    // The time is an argument and not read from the clock, so a test can place a step just inside
    // or just outside the window of 0.05 s. The fourth value in the first braces is the wire moved
    // per step, also 0.05.
    bool Step(float now, float threshold, bool up = false, bool down = true) {
        return game::StallWinch::Step({wire, tip, hook, 0.05f, threshold}, {started, startTime, startY}, up, down, now);
    }
};

TEST(StallWinchTest, LoweringPaysOutForTheFirstWindowThenOnlyWhileTheHookSinksOrSwings) {
    constexpr float kTelescope = 0.025f;
    StallScene s;
    for (float now : {1.00f, 1.02f, 1.04f}) s.Step(now, kTelescope);
    EXPECT_NEAR(s.wire->distance(), 4.15f, 1e-5f) << "three steps inside the first 0.05 s";

    // The window opened at 1.00 with the tip at 0. Now 0.06 s have passed and the tip has not
    // moved, so the wire stays at 4.15.
    s.Step(1.06f, kTelescope);
    EXPECT_NEAR(s.wire->distance(), 4.15f, 1e-5f) << "a resting hook gets no more wire";

    s.tip->transform.SetPosition({0, -0.03f});
    // The tip has sunk 0.03 since the window opened, more than the threshold of 0.025. The wire
    // grows by one step, and a new window starts from this time and height.
    s.Step(1.08f, kTelescope);
    EXPECT_NEAR(s.wire->distance(), 4.20f, 1e-5f) << "sinking 0.03 goes on";
    EXPECT_FLOAT_EQ(s.startTime, 1.08f);
    EXPECT_FLOAT_EQ(s.startY, -0.03f);

    s.tip->transform.SetPosition({0, -0.05f});
    // Measured from the new window: 0.06 s later the tip is only 0.02 lower, less than 0.025.
    // Measured from the first height of 0 it would be 0.05 and would pass.
    s.Step(1.14f, kTelescope);
    EXPECT_NEAR(s.wire->distance(), 4.20f, 1e-5f) << "sinking 0.02 is a stall for the telescope";

    s.hook->setVelocity({1.2f, 0});
    s.Step(1.16f, kTelescope);
    EXPECT_NEAR(s.wire->distance(), 4.25f, 1e-5f) << "a hook swinging faster than 1 unit/s goes on";
}

TEST(StallWinchTest, TheWreckingBallsSmallerThresholdKeepsASlowlySinkingBallGoing) {
    StallScene s;
    s.Step(1.00f, 0.015f);
    s.tip->transform.SetPosition({0, -0.02f});
    // After 0.06 s the tip is 0.02 lower. That passes the threshold of 0.015 but would fail the
    // telescope's 0.025, so the wire has had two steps: 4.0, 4.05, 4.10.
    s.Step(1.06f, 0.015f);
    EXPECT_NEAR(s.wire->distance(), 4.10f, 1e-5f);
}

TEST(StallWinchTest, HoistingShortensToTheShortestWireAndEndsTheWindow) {
    StallScene s;
    s.Step(1.0f, 0.025f);
    ASSERT_TRUE(s.started);
    EXPECT_TRUE(s.Step(1.02f, 0.025f, true, false));
    // Hoisting closes the window, so the next lowering opens a fresh one and gets its first 0.05 s
    // without a stall check.
    EXPECT_FALSE(s.started);
    EXPECT_NEAR(s.wire->distance(), 4.0f, 1e-5f);
    s.wire->setDistance(0.5f);
    EXPECT_FALSE(s.Step(1.04f, 0.025f, true, false)) << "nothing to shorten at 0.5";
    EXPECT_FLOAT_EQ(s.wire->distance(), 0.5f);
    s.wire->setDistance(12.0f);
    // The window is closed at this point, so the stall rule would let this first step through; the
    // length limit alone holds the wire at 12.
    s.Step(2.0f, 0.025f);
    EXPECT_FLOAT_EQ(s.wire->distance(), 12.0f) << "no wire beyond 12";
}

}  // namespace
