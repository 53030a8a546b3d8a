// The excavators: the arm buttons' signs on both facings, motors stopping on release and on a
// switch, level-start tuning, and the telescopic arm's boom lock and jib lock, and how the
// shipped telescope's jib sections slide and its chassis carries a crate at full reach.
#include "PrefsSandbox.h"
#include "VehicleTestRig.h"

#include "app/Bootstrap.h"
#include "engine/input/InputScript.h"

#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/SliderJoint2D.h"
#include "game/vehicles/ExcavatorWithGrabFlippedScript.h"
#include "game/vehicles/ExcavatorWithGrabScript.h"
#include "game/vehicles/ExcavatorWithHookFlippedScript.h"
#include "game/vehicles/ExcavatorWithHookScript.h"
#include "game/vehicles/ExcavatorWithTelescopeFlippedScript.h"
#include "game/vehicles/ExcavatorWithTelescopeScript.h"
#include "game/vehicles/ExcavatorWithWreckingBallFlippedScript.h"
#include "game/vehicles/ExcavatorWithWreckingBallScript.h"
#include "tests/support/CaseNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

using game::ControlState;
using vehicletest::VehicleTestRig;

namespace {

engine::Rigidbody2D* BodyOf(engine::GameObject* o) { return o->GetComponent<engine::Rigidbody2D>(); }

/// A part of an arm: a body with a trigger shape (weight, but the parts never push each other)
/// joined to `parent` by a joint of kind J.
template <class J>
engine::GameObject& AddPart(VehicleTestRig& rig, engine::GameObject& root, const std::string& name, engine::Vec2 at,
                            engine::Rigidbody2D* parent) {
    // The part is placed before its joint is added, so the auto-configured connected anchor can
    // follow from where the two bodies stand. Setting the position after the joint could leave the
    // arm pulled towards a wrong anchor.
    engine::GameObject& part = rig.engine.ActiveScene().CreateObject(name, &root);
    part.transform.SetPosition(at);
    part.AddComponent<engine::Rigidbody2D>();
    auto* shape = part.AddComponent<engine::BoxCollider2D>();
    shape->setSize({0.4f, 0.4f});
    shape->setIsTrigger(true);
    auto* joint = part.AddComponent<J>();
    joint->setConnectedBody(parent);
    joint->setAutoConfigureConnectedAnchor(true);
    // Hinge and slider parts get their motor switched on here, so that a motor speed set by the
    // script has an effect. A distance joint has no motor to drive; `if constexpr` discards the
    // call for it, which lets the same template compile for all three kinds of joint.
    if constexpr (!std::is_same_v<J, engine::DistanceJoint2D>) joint->setUseMotor(true);
    return part;
}

/// An excavator with boom, stick and grab (or hook hinge) on hinges.
template <class C>
C& AddHingedArmExcavator(VehicleTestRig& rig) {
    // The parts form a chain: the boom hangs on the car body, the stick on the boom, the grab on
    // the stick. The order of these lines matters, because BodyOf reads the part the previous line
    // has just stored. Only the object fields are filled here; the joint pointers the tests read
    // (hingeArm1, hingeArm2, hingeGrab) are left for the vehicle's own code to set from these
    // objects.
    return rig.AddVehicle<C>("Excavator", {0, 5}, {1.4f, -1.4f}, [&rig](C& e) {
        engine::GameObject& root = e.gameObject();
        e.Arm1 = &AddPart<engine::HingeJoint2D>(rig, root, "Arm1", {1, 6}, BodyOf(e.Car));
        e.Arm2 = &AddPart<engine::HingeJoint2D>(rig, root, "Arm2", {3, 6}, BodyOf(e.Arm1));
        e.Grab = &AddPart<engine::HingeJoint2D>(rig, root, "Grab", {4, 5}, BodyOf(e.Arm2));
    });
}

/// An excavator with boom, two jib sections and a hook on a wire. The jib's limits start off,
/// so a test can push a section past its working maximum.
template <class C>
C& AddTelescopeExcavator(VehicleTestRig& rig) {
    // Same chain as the hinged arm, with sliders for the two jib sections and a distance joint for
    // the wire. Arm2 is the inner section, riding on the boom, and Arm3 the outer one, riding on
    // Arm2, so the reach of the tip is the sum of both translations.
    return rig.AddVehicle<C>("Excavator", {0, 5}, {1.4f, -1.4f}, [&rig](C& e) {
        engine::GameObject& root = e.gameObject();
        e.Arm1 = &AddPart<engine::HingeJoint2D>(rig, root, "Arm1", {1, 6}, BodyOf(e.Car));
        // The boom's limits are on from the start, unlike the jib's, so equal lower and upper
        // angles really hold the hinge when the script locks it.
        e.Arm1->template GetComponent<engine::HingeJoint2D>()->setUseLimits(true);
        e.Arm2 = &AddPart<engine::SliderJoint2D>(rig, root, "Arm2", {2, 6}, BodyOf(e.Arm1));
        e.Arm3 = &AddPart<engine::SliderJoint2D>(rig, root, "Arm3", {3, 6}, BodyOf(e.Arm2));
        e.Grab = &AddPart<engine::DistanceJoint2D>(rig, root, "Hook", {3, 4}, BodyOf(e.Arm3));
        e.DJ2D = e.Grab->template GetComponent<engine::DistanceJoint2D>();
        // The wire length matches the layout: the outer section is at (3, 6) and the hook at (3,
        // 4), so the hook hangs exactly 2 below it and the joint starts without a tug.
        e.DJ2D->setDistance(2.0f);
        e.HookTip = &rig.engine.ActiveScene().CreateObject("HookTip", e.Grab);
    });
}

// --- Arm button signs ---

struct SignCase {
    std::string label;
    // A pointer to a member, so one row of the table can name the button to press on whichever rig
    // the case runs.
    bool ControlState::*button;
    // Points into the common base class, so the same row picks the joint on the right-facing and
    // on the flipped script.
    engine::HingeJoint2D* game::ExcavatorWithGrabBase::*joint;
    float rightSpeed;    // ExcavatorWithGrabScript
    float flippedSpeed;  // ExcavatorWithGrabFlippedScript
};
// GoogleTest finds this by argument lookup and prints the label when a case fails, instead of
// dumping the bytes of the struct.
void PrintTo(const SignCase& c, std::ostream* os) { *os << c.label; }

class GrabExcavatorSignTest : public ::testing::TestWithParam<SignCase> {};

template <class C>
float SpeedAfterPress(const SignCase& c) {
    // Each call builds its own rig, so the two facings compared by the test share neither buttons
    // nor motor state.
    VehicleTestRig rig(true);
    C& e = AddHingedArmExcavator<C>(rig);
    e.InputEnabled = true;
    rig.Press(c.button);
    rig.Steps(1);
    // One step is enough: the script turns a held button into a motor speed within the same step.
    // The member pointer from the row selects which of the three hinges is read.
    return (e.*c.joint)->motor().motorSpeed;
}

// Runs every row on both classes. A boom or stick button changes sign with the facing, because a
// mirrored arm must turn the other way to go up; the jaw buttons keep their sign.
TEST_P(GrabExcavatorSignTest, OneButtonTurnsTheArmByFacingAndTheJawAlike) {
    const SignCase& c = GetParam();
    EXPECT_FLOAT_EQ(SpeedAfterPress<game::ExcavatorWithGrabScript>(c), c.rightSpeed);
    EXPECT_FLOAT_EQ(SpeedAfterPress<game::ExcavatorWithGrabFlippedScript>(c), c.flippedSpeed);
}

using G = game::ExcavatorWithGrabBase;
// Each row ends with the speed for the right-facing script, then for the flipped one. Left panel
// up, for example, must give the boom motor 12 on the first and -12 on the second, while circle
// right gives the jaw 30 on both. The speeds hold for the rig's default level; level tuning can
// change them.
INSTANTIATE_TEST_SUITE_P(
    Buttons, GrabExcavatorSignTest,
    ::testing::Values(SignCase{"left panel up raises the boom", &ControlState::BtnLeftPanelUpTouched, &G::hingeArm1, 12, -12},
                      SignCase{"left panel down lowers the boom", &ControlState::BtnLeftPanelDownTouched, &G::hingeArm1, -12, 12},
                      SignCase{"circle up moves the stick", &ControlState::BtnCircleUpTouched, &G::hingeArm2, 20, -20},
                      SignCase{"circle down moves the stick back", &ControlState::BtnCircleDownTouched, &G::hingeArm2, -20, 20},
                      SignCase{"circle right turns the jaw", &ControlState::BtnCircleRightTouched, &G::hingeGrab, 30, 30},
                      SignCase{"circle left turns the jaw back", &ControlState::BtnCircleLeftTouched, &G::hingeGrab, -30, -30}),
    testsupport::NameByLabel());

// Both buttons of a pair are down before the single step, so the script sees them together. The
// expected -12 and -30 mean that the down and left buttons override their partners; adding the two
// up would give 0, and letting the first one win would give 12 and 30.
TEST(GrabExcavatorTest, BothButtonsOfAPairHeldLeaveTheDownSpeed) {
    VehicleTestRig rig(true);
    auto& e = AddHingedArmExcavator<game::ExcavatorWithGrabScript>(rig);
    e.InputEnabled = true;
    rig.Press(&ControlState::BtnLeftPanelUpTouched);
    rig.Press(&ControlState::BtnLeftPanelDownTouched);
    rig.Press(&ControlState::BtnCircleRightTouched);
    rig.Press(&ControlState::BtnCircleLeftTouched);
    rig.Steps(1);
    EXPECT_FLOAT_EQ(e.hingeArm1->motor().motorSpeed, -12);
    EXPECT_FLOAT_EQ(e.hingeGrab->motor().motorSpeed, -30);
}

template <class C>
void ExpectMotorsStopOnReleaseAndOnSwitch() {
    // Two ways to stop, tested one after the other on the same vehicle: first the buttons are
    // released while input stays on, then input is taken away while the buttons stay held. The
    // second half presses everything again, so it starts from moving motors and not from the zeros
    // the first half left.
    VehicleTestRig rig(false);
    C& e = AddHingedArmExcavator<C>(rig);
    e.InputEnabled = true;
    for (auto button : {&ControlState::BtnLeftPanelUpTouched, &ControlState::BtnCircleUpTouched,
                        &ControlState::BtnCircleRightTouched})
        rig.Press(button);
    rig.Steps(2);
    // Proves the motors were running, since the zeros checked later would mean nothing for an arm
    // that never moved. ASSERT returns from this helper alone, which is why the helper must return
    // void; the caller goes on with its next class.
    ASSERT_NE(e.hingeArm1->motor().motorSpeed, 0);
    ASSERT_NE(e.hingeGrab->motor().motorSpeed, 0);
    for (auto button : {&ControlState::BtnLeftPanelUpTouched, &ControlState::BtnCircleUpTouched,
                        &ControlState::BtnCircleRightTouched})
        rig.Release(button);
    rig.Steps(1);
    EXPECT_EQ(e.hingeArm1->motor().motorSpeed, 0);
    EXPECT_EQ(e.hingeArm2->motor().motorSpeed, 0);
    EXPECT_EQ(e.hingeGrab->motor().motorSpeed, 0);

    // Switched away with every button held: the wheels freeze and the arm holds still.
    for (auto button : {&ControlState::BtnLeftPanelUpTouched, &ControlState::BtnCircleUpTouched,
                        &ControlState::BtnCircleRightTouched, &ControlState::BtnRightTouched})
        rig.Press(button);
    rig.Steps(2);
    // No button is released here, so the zeros below can come only from losing input. Two steps
    // with the buttons held come first, to give the motors time to start.
    e.InputEnabled = false;
    rig.Steps(1);
    EXPECT_EQ(e.hingeArm1->motor().motorSpeed, 0);
    EXPECT_EQ(e.hingeArm2->motor().motorSpeed, 0);
    EXPECT_EQ(e.hingeGrab->motor().motorSpeed, 0);
    EXPECT_TRUE(VehicleTestRig::Wheel(e, 0).freezeRotation());
}

// Each class runs in its own braces, so its SCOPED_TRACE ends with the block and a failure inside
// the shared helper names the one class it belongs to.
TEST(ExcavatorMotorsTest, AllThreeMotorsStopOnReleaseAndOnASwitch) {
    {
        SCOPED_TRACE("ExcavatorWithGrabScript");
        ExpectMotorsStopOnReleaseAndOnSwitch<game::ExcavatorWithGrabScript>();
    }
    {
        SCOPED_TRACE("ExcavatorWithGrabFlippedScript");
        ExpectMotorsStopOnReleaseAndOnSwitch<game::ExcavatorWithGrabFlippedScript>();
    }
    {
        SCOPED_TRACE("ExcavatorWithHookScript");
        ExpectMotorsStopOnReleaseAndOnSwitch<game::ExcavatorWithHookScript>();
    }
    {
        SCOPED_TRACE("ExcavatorWithHookFlippedScript");
        ExpectMotorsStopOnReleaseAndOnSwitch<game::ExcavatorWithHookFlippedScript>();
    }
}

TEST(HookExcavatorTest, EachFacingTurnsItsArmAtItsOwnSpeedsAndTheHookHingeAlike) {
    struct Expect {
        float boom, stick, hook;
    };
    // A generic lambda takes the class as the type of a null pointer, which is never dereferenced;
    // only its type is used, to build the matching excavator. It returns the three motor speeds
    // from one step with boom, stick and hook buttons all held.
    const auto speeds = [](auto* tag) {
        using C = std::remove_pointer_t<decltype(tag)>;
        VehicleTestRig rig(true);
        C& e = AddHingedArmExcavator<C>(rig);
        e.InputEnabled = true;
        rig.Press(&ControlState::BtnLeftPanelUpTouched);
        rig.Press(&ControlState::BtnCircleUpTouched);
        rig.Press(&ControlState::BtnCircleRightTouched);
        rig.Press(&ControlState::BtnGrabItemTouched);
        rig.Steps(1);
        // EXPECT is needed here rather than ASSERT: a failing ASSERT does a bare return, which
        // does not compile in a lambda that returns a value.
        EXPECT_TRUE(e.Drop) << "the grab button is copied";
        return Expect{e.hingeArm1->motor().motorSpeed, e.hingeArm2->motor().motorSpeed, e.hingeGrab->motor().motorSpeed};
    };
    // The hook excavators are not mirror images of each other: the boom runs at 9 facing right but
    // at -15 flipped, while the stick keeps its size (15 and -15) and the hook hinge its sign.
    // Deriving one class's speeds by negating the other's would break this test.
    const Expect right = speeds(static_cast<game::ExcavatorWithHookScript*>(nullptr));
    EXPECT_FLOAT_EQ(right.boom, 9);
    EXPECT_FLOAT_EQ(right.stick, 15);
    EXPECT_FLOAT_EQ(right.hook, 25);
    const Expect flipped = speeds(static_cast<game::ExcavatorWithHookFlippedScript*>(nullptr));
    EXPECT_FLOAT_EQ(flipped.boom, -15);
    EXPECT_FLOAT_EQ(flipped.stick, -15);
    EXPECT_FLOAT_EQ(flipped.hook, 25);
}

// --- Level-start tuning ---

TEST(ExcavatorTuningTest, ListedLevelsChangeDriveAndArmNumbersAndOthersKeepTheCreationValues) {
    {
        // The second and third arguments are the world and the level. Input is never switched on
        // in these cases; one step is run so that the level-start numbers are in place before the
        // fields are read.
        VehicleTestRig rig(true, 3, 12);
        auto& e = AddHingedArmExcavator<game::ExcavatorWithGrabScript>(rig);
        rig.Steps(1);
        EXPECT_FLOAT_EQ(e.TopSpeed, 5);
        EXPECT_FLOAT_EQ(e.Torque, 200);
    }
    {
        // On world 7, level 11 the stick drops to 17 and the jaw rises to 37, against the 20 and
        // 30 of the sign cases, while the boom stays at 12. A level may therefore change some of
        // the arm numbers and leave others alone.
        VehicleTestRig rig(true, 7, 11);
        auto& e = AddHingedArmExcavator<game::ExcavatorWithGrabFlippedScript>(rig);
        rig.Steps(1);
        EXPECT_FLOAT_EQ(e.TopSpeed, 6);
        EXPECT_FLOAT_EQ(e.Torque, 80);
        EXPECT_FLOAT_EQ(e.SpeedArm1, 12);
        EXPECT_FLOAT_EQ(e.SpeedArm2, 17);
        EXPECT_FLOAT_EQ(e.SpeedGrab, 37);
    }
    {
        // The flipped hook excavator turns its boom at 15 and its hook hinge at 25 on the rig's
        // default level; here both are 3 lower.
        VehicleTestRig rig(true, 7, 10);
        auto& e = AddHingedArmExcavator<game::ExcavatorWithHookFlippedScript>(rig);
        rig.Steps(1);
        EXPECT_FLOAT_EQ(e.Torque, 90);
        EXPECT_FLOAT_EQ(e.SpeedArm1, 12);
        EXPECT_FLOAT_EQ(e.SpeedGrab, 22);
    }
    {
        VehicleTestRig rig(true, 5, 11);
        auto& e = AddTelescopeExcavator<game::ExcavatorWithTelescopeFlippedScript>(rig);
        rig.Steps(1);
        EXPECT_FLOAT_EQ(e.HookMovementSpeed, 0.035f);
        EXPECT_FLOAT_EQ(e.TopSpeed, 5);
    }
    {
        // The boom speed field is 7 on this level, where the boom lock test below sees the boom
        // driven at 10 on the default level.
        VehicleTestRig rig(true, 6, 3);
        auto& e = AddTelescopeExcavator<game::ExcavatorWithTelescopeScript>(rig);
        rig.Steps(1);
        EXPECT_FLOAT_EQ(e.Arm1Speed, 7);
        EXPECT_FLOAT_EQ(e.Torque, 85);
    }
    {
        // World 3, level 12 again, where the right-facing grab excavator got a torque of 200. The
        // flipped one keeps 90, so each class has its own list of levels, and adding a level for
        // one facing does not cover the other.
        VehicleTestRig rig(true, 3, 12);
        auto& e = AddHingedArmExcavator<game::ExcavatorWithGrabFlippedScript>(rig);
        rig.Steps(1);
        EXPECT_FLOAT_EQ(e.Torque, 90) << "an unlisted level keeps the creation values";
        // The field stays positive although this class drives the boom at -12 when raising: the
        // fields hold the size of the speed, and the facing's sign comes in when the motor is set.
        EXPECT_FLOAT_EQ(e.SpeedArm1, 12);
    }
}

// --- Telescopic arm ---

template <class C>
void ExpectBoomLockedWhereReleasedAndFreedByAPress(float lower, float upper, float raiseSpeed) {
    // Follows the boom through one cycle: raise, let go, rest, lower. The lock is made of the
    // hinge's own limits: on release both are set to the current angle, so the joint has no room
    // to sag under the jib's weight, and the next boom button opens them again. Lower, upper and
    // raiseSpeed differ by facing and are passed in by the caller.
    VehicleTestRig rig(true);
    C& e = AddTelescopeExcavator<C>(rig);
    e.InputEnabled = true;
    rig.Press(&ControlState::BtnLeftPanelUpTouched);
    rig.Steps(1);
    EXPECT_FLOAT_EQ(e.hingeArm1->motor().motorSpeed, raiseSpeed);
    // If the motor started a step before the limits opened, the boom would still be pinned between
    // two equal angles and could not move.
    EXPECT_FLOAT_EQ(e.hingeArm1->limits().min, lower) << "working limits with the motor, in the same step";
    EXPECT_FLOAT_EQ(e.hingeArm1->limits().max, upper);
    rig.Steps(30);
    rig.Release(&ControlState::BtnLeftPanelUpTouched);
    rig.Steps(1);
    // The angle is taken from the lower limit, not from the joint, and then compared with the
    // upper one; the lock consists of the two being equal.
    const float angle = e.hingeArm1->limits().min;
    EXPECT_NE(angle, 0.0f) << "the boom moved before it was let go";
    EXPECT_FLOAT_EQ(e.hingeArm1->limits().max, angle) << "both limits on the release angle";
    EXPECT_EQ(e.hingeArm1->motor().motorSpeed, 0);
    // The flag is true once the release has been dealt with. It goes with the next check, where 20
    // idle steps must leave the locked angle as it is, so the angle is taken once and does not
    // creep along with the boom.
    EXPECT_TRUE(e.ExecuteThisOnlyOnce1);
    rig.Steps(20);
    EXPECT_FLOAT_EQ(e.hingeArm1->limits().min, angle) << "locked until a boom button is pressed again";
    // The opposite button is used on purpose: either boom button has to free the lock, not just
    // the one that was held before. The speed is the negated raise speed, so -10 facing right and
    // 10 flipped.
    rig.Press(&ControlState::BtnLeftPanelDownTouched);
    rig.Steps(1);
    EXPECT_FLOAT_EQ(e.hingeArm1->limits().min, lower);
    EXPECT_FLOAT_EQ(e.hingeArm1->limits().max, upper);
    EXPECT_FLOAT_EQ(e.hingeArm1->motor().motorSpeed, -raiseSpeed);
}

// The flipped range is the right-facing one mirrored: negate both ends and swap them, so -25 to 55
// becomes -55 to 25. The raise speed changes sign with it. The wrecking ball excavators share the
// telescope's numbers on both facings.
TEST(TelescopeArmTest, ReleasingTheBoomLocksItAtItsAngleAndAPressRestoresTheWorkingLimits) {
    {
        SCOPED_TRACE("ExcavatorWithTelescopeScript");
        ExpectBoomLockedWhereReleasedAndFreedByAPress<game::ExcavatorWithTelescopeScript>(-25, 55, 10);
    }
    {
        SCOPED_TRACE("ExcavatorWithTelescopeFlippedScript");
        ExpectBoomLockedWhereReleasedAndFreedByAPress<game::ExcavatorWithTelescopeFlippedScript>(-55, 25, -10);
    }
    {
        SCOPED_TRACE("ExcavatorWithWreckingBallScript");
        ExpectBoomLockedWhereReleasedAndFreedByAPress<game::ExcavatorWithWreckingBallScript>(-25, 55, 10);
    }
    {
        SCOPED_TRACE("ExcavatorWithWreckingBallFlippedScript");
        ExpectBoomLockedWhereReleasedAndFreedByAPress<game::ExcavatorWithWreckingBallFlippedScript>(-55, 25, -10);
    }
}

TEST(TelescopeArmTest, TheArrowAlongTheJibExtendsItOnEitherFacingTheOuterSectionAtHalfSpeed) {
    {
        VehicleTestRig rig(true);
        auto& e = AddTelescopeExcavator<game::ExcavatorWithTelescopeScript>(rig);
        e.InputEnabled = true;
        rig.Press(&ControlState::BtnCircleRightTouched);
        rig.Steps(1);
        // The outer section rides on the inner one, so its own speed adds to the inner's: with 1
        // and 0.5 the tip moves at 1.5 relative to the boom.
        EXPECT_FLOAT_EQ(e.sliderArm2->motor().motorSpeed, 1.0f);
        EXPECT_FLOAT_EQ(e.sliderArm3->motor().motorSpeed, 0.5f);
    }
    {
        VehicleTestRig rig(true);
        auto& e = AddTelescopeExcavator<game::ExcavatorWithTelescopeFlippedScript>(rig);
        e.InputEnabled = true;
        rig.Press(&ControlState::BtnCircleRightTouched);
        rig.Steps(1);
        // The right arrow on an arm that points left draws the jib in, hence the negative speeds.
        // A positive slider speed means further out on both facings; only the button that gives it
        // changes.
        EXPECT_FLOAT_EQ(e.sliderArm2->motor().motorSpeed, -1.0f);
        EXPECT_FLOAT_EQ(e.sliderArm3->motor().motorSpeed, -0.5f);
    }
}

// The inner section's motor is written on every step without a jib button, the outer's just once
// when the button goes up. Code that sets the outer motor while the jib is idle will therefore see
// its value kept, and the same on the inner is wiped a step later.
TEST(TelescopeArmTest, TheOuterSectionIsStoppedOncePerReleaseTheInnerOnEveryIdleStep) {
    VehicleTestRig rig(true);
    auto& e = AddTelescopeExcavator<game::ExcavatorWithTelescopeScript>(rig);
    e.InputEnabled = true;
    rig.Press(&ControlState::BtnCircleLeftTouched);
    rig.Steps(1);
    rig.Release(&ControlState::BtnCircleLeftTouched);
    rig.Steps(1);
    EXPECT_EQ(e.sliderArm3->motor().motorSpeed, 0);
    // 0.7 stands for a speed from elsewhere: the arrows give 1 and 0.5, so whatever the next step
    // leaves shows which motor the script has written.
    e.sliderArm2->setMotorSpeed(0.7f);
    e.sliderArm3->setMotorSpeed(0.7f);
    rig.Steps(1);
    EXPECT_EQ(e.sliderArm2->motor().motorSpeed, 0);
    EXPECT_FLOAT_EQ(e.sliderArm3->motor().motorSpeed, 0.7f);
}

struct JibLockCase {
    std::string label;
    float seconds;  // how long the jib is pushed out (inner 1 unit/s) before hoisting
};
void PrintTo(const JibLockCase& c, std::ostream* os) { *os << c.label; }

class JibLockTest : public ::testing::TestWithParam<JibLockCase> {};

/// Where a section's limits go when hoisting starts with it at translation t.
engine::JointLimits2D HoistLimits(float t, float max) {
    // The upper limit is the present length and the lower a quarter unit less, both clamped to the
    // working range. At 2 of 5.3 that gives 1.75 to 2; at 0 it gives 0 to 0, since -0.25 is
    // clamped; at 6 it gives 5.3 to 5.3, since 5.75 and 6 are both over the maximum.
    return {std::clamp(t - 0.25f, 0.0f, max), std::clamp(t, 0.0f, max)};
}

// Pushes the jib out for the case's time, starts a hoist and compares the slider limits with
// HoistLimits, then lowers the hook and expects the full working range back. It works because the
// fixture leaves the slider limits off, so a section can travel beyond its maximum first.
TEST_P(JibLockTest, HoistingLocksEachSectionToAQuarterUnitBelowItsLengthAndLoweringFreesIt) {
    const JibLockCase& c = GetParam();
    VehicleTestRig rig(true);
    auto& e = AddTelescopeExcavator<game::ExcavatorWithTelescopeScript>(rig);
    e.InputEnabled = true;
    if (c.seconds > 0) {
        rig.Press(&ControlState::BtnCircleRightTouched);
        // The cast drops any fraction of a step, so the jib may stop a little short of the nominal
        // length. That does no harm, because the expected limits are computed from the
        // translations read back below and not from the seconds.
        rig.Steps(static_cast<int>(c.seconds / engine::Time::kFixedDeltaTime));
        rig.Release(&ControlState::BtnCircleRightTouched);
    }
    rig.Steps(1);
    // Both lengths have to be read directly before the hoist step, since the script fixes its
    // limits from where the sections stand at that moment. More steps in between could move them
    // beyond the 1e-4 tolerance.
    const float t2 = e.sliderArm2->jointTranslation();
    const float t3 = e.sliderArm3->jointTranslation();
    rig.Press(&ControlState::BtnCircleUpTouched);
    rig.Steps(1);
    ASSERT_TRUE(e.LiftingStarted);
    const engine::JointLimits2D inner = HoistLimits(t2, 5.3f);
    const engine::JointLimits2D outer = HoistLimits(t3, 2.4f);
    EXPECT_NEAR(e.sliderArm2->limits().min, inner.min, 1e-4f) << "inner section at " << t2;
    EXPECT_NEAR(e.sliderArm2->limits().max, inner.max, 1e-4f);
    EXPECT_NEAR(e.sliderArm3->limits().min, outer.min, 1e-4f) << "outer section at " << t3;
    EXPECT_NEAR(e.sliderArm3->limits().max, outer.max, 1e-4f);
    // Plain numbers for the longest case, not taken from HoistLimits, so a mistake shared by the
    // helper and the script would still show. At about 6 units the lower limit would be 5.75,
    // which is clamped to 5.3. The threshold is tied to the last row of the table: a shorter time
    // there would skip these checks.
    if (c.seconds >= 6) {
        EXPECT_FLOAT_EQ(e.sliderArm2->limits().min, 5.3f) << "beyond its maximum both limits are the maximum";
        EXPECT_FLOAT_EQ(e.sliderArm2->limits().max, 5.3f);
    }

    rig.Steps(5);
    EXPECT_NEAR(e.sliderArm2->limits().max, inner.max, 1e-4f) << "locked for the whole hoist, not re-read";
    // Up is released and down pressed before the same step, so there is no idle step in which
    // letting go could free the jib; the range has to be restored by the lowering itself.
    rig.Release(&ControlState::BtnCircleUpTouched);
    rig.Press(&ControlState::BtnCircleDownTouched);
    rig.Steps(1);
    EXPECT_FALSE(e.LiftingStarted);
    EXPECT_FLOAT_EQ(e.sliderArm2->limits().min, 0);
    EXPECT_FLOAT_EQ(e.sliderArm2->limits().max, 5.3f);
    EXPECT_FLOAT_EQ(e.sliderArm3->limits().max, 2.4f);
}

// The three lengths cover the branches of the clamp. Retracted, the lower limit would fall below
// 0; at 2 s the inner section is near 2 and the outer near 1, so nothing is clamped; at 6 s they
// are near 6 and 3, over their maxima of 5.3 and 2.4.
INSTANTIATE_TEST_SUITE_P(Lengths, JibLockTest,
                         ::testing::Values(JibLockCase{"retracted", 0}, JibLockCase{"half out", 2},
                                           JibLockCase{"past the maximum", 6}),
                         testsupport::NameByLabel());

TEST(TelescopeArmTest, HoistingAWireAlreadyAtItsShortestNeitherShortensNorLocks) {
    VehicleTestRig rig(true);
    auto& e = AddTelescopeExcavator<game::ExcavatorWithTelescopeScript>(rig);
    e.InputEnabled = true;
    // Replaces the fixture's length of 2 with the shortest the script allows. The hoist button
    // then has nothing left to wind in, so neither the wire nor LiftingStarted may change.
    e.DJ2D->setDistance(0.5f);
    rig.Press(&ControlState::BtnCircleUpTouched);
    rig.Steps(1);
    EXPECT_FALSE(e.LiftingStarted);
    EXPECT_FLOAT_EQ(e.DJ2D->distance(), 0.5f);
    EXPECT_FLOAT_EQ(e.sliderArm2->limits().max, 0.0f) << "limits untouched";
}

// The boom is first raised and released, which locks it at some angle, while the jib button stays
// down. The switch then has to stop the motors without opening that lock, or the boom of a parked
// excavator could drop.
TEST(TelescopeArmTest, ASwitchStopsBoomAndJibButLeavesTheirLimits) {
    VehicleTestRig rig(true);
    auto& e = AddTelescopeExcavator<game::ExcavatorWithWreckingBallScript>(rig);
    e.InputEnabled = true;
    rig.Press(&ControlState::BtnLeftPanelUpTouched);
    rig.Press(&ControlState::BtnCircleRightTouched);
    rig.Steps(10);
    rig.Release(&ControlState::BtnLeftPanelUpTouched);
    rig.Steps(1);
    const float locked = e.hingeArm1->limits().min;
    // The boom button goes down again but input is cut before the next step, so the press must
    // have no effect. Had it been acted on, the lower limit would have gone back to -25 instead of
    // staying at the locked angle.
    rig.Press(&ControlState::BtnLeftPanelUpTouched);
    e.InputEnabled = false;
    rig.Steps(1);
    EXPECT_EQ(e.hingeArm1->motor().motorSpeed, 0);
    EXPECT_EQ(e.sliderArm2->motor().motorSpeed, 0);
    EXPECT_EQ(e.sliderArm3->motor().motorSpeed, 0);
    EXPECT_FLOAT_EQ(e.hingeArm1->limits().min, locked);
}

// Both blocks make the same handbrake press and run the same two steps with input on, so the
// different outcome comes from the class of excavator.
TEST(TelescopeArmTest, TheWreckingBallHasNoHandbrakeAndTheTelescopeHasOne) {
    {
        VehicleTestRig rig(false);
        auto& e = AddTelescopeExcavator<game::ExcavatorWithWreckingBallScript>(rig);
        e.InputEnabled = true;
        rig.PressHandbrake();
        rig.Steps(2);
        EXPECT_FALSE(e.HandbrakeIsOn);
    }
    {
        VehicleTestRig rig(false);
        auto& e = AddTelescopeExcavator<game::ExcavatorWithTelescopeFlippedScript>(rig);
        e.InputEnabled = true;
        rig.PressHandbrake();
        rig.Steps(2);
        EXPECT_TRUE(e.HandbrakeIsOn);
        EXPECT_EQ(e.TouchIdCheckHandbrake, 1);
    }
}

}  // namespace

namespace {

struct JibRunCase {
    std::string label;
    std::string excavator;  // the excavator's object in the rig
    std::string script;     // the jib run out for longer than it takes, then in for as long
    // Has to equal the frame at which the script presses the second jib key (470 in both rows),
    // because the test checks there that the jib got all the way out.
    int inFrom;             // the frame the jib starts in
};
void PrintTo(const JibRunCase& c, std::ostream* os) { *os << c.label; }

// The first key is held from frame 30 to 460, 430 frames or about 7.2 s at 60 frames per second.
// At the speeds of 1 and 0.5 seen above, 5.3 and 2.4 units need 5.3 s and 4.8 s, so both sections
// reach their ends with time to spare. The second key is held equally long.
const JibRunCase kJibRuns[] = {
    {"FacingRight", "ExcavatorWithTelescope", "format 1\n30 key e down\n460 key e up\n470 key q down\n900 key q up\n",
     470},
    // The flipped twin sits in the second car-button slot; its jib goes out to the left.
    {"FacingLeft", "ExcavatorWithTelescopeFlipped",
     "format 1\n10 down 0 @BtnExcavatorWithTelescopeFlipped\n12 up 0\n30 key q down\n460 key q up\n"
     "470 key e down\n900 key e up\n",
     470},
};

class TelescopeJibRunTest : public ::testing::TestWithParam<JibRunCase> {};

}  // namespace

// Out and back in again, both sections end where they started, so the reach after drawing the
// jib in does not depend on how far it was out before.
TEST_P(TelescopeJibRunTest, DrawingTheJibInRetractsBothSectionsFully) {
    // Declared before the engine, so it is in place when the engine is configured and is destroyed
    // after it.
    leveltest::PrefsSandbox prefs;
    engine::Engine engine;
    app::Bootstrap::Configure(engine, {});
    ASSERT_TRUE(engine.LoadSceneNow("RigExcavatorWithTelescope"));
    engine::InputScript script;
    std::string error;
    ASSERT_TRUE(script.Parse(GetParam().script, error)) << error;
    const engine::Scene& scene = engine.ActiveScene();
    const auto* inner = scene.FindPath(GetParam().excavator + "/Arm2")->GetComponent<engine::SliderJoint2D>();
    const auto* outer = scene.FindPath(GetParam().excavator + "/Arm3")->GetComponent<engine::SliderJoint2D>();
    // The last event is the release at frame 900, and the loop includes that frame, so the final
    // check sees the jib right after the whole pull inwards.
    const int lastKey = static_cast<int>(script.Events().back().frame);
    for (int frame = 0; frame <= lastKey; ++frame) {
        // Input is fed before the frame runs, so a key listed for frame 470 already counts in
        // frame 470.
        script.Feed(frame, engine.GetInput());
        engine.Frame(1.0f / 60.0f);
        // This is the turning point. Without the two checks here a jib that never moved would
        // pass, since it would also end at 0. The bounds sit 0.1 under the maxima of 5.3 and 2.4,
        // which leaves room for the first inward frame that has already run.
        if (frame != GetParam().inFrom) continue;
        EXPECT_GT(inner->jointTranslation(), 5.2f) << "the inner section did not run out";
        EXPECT_GT(outer->jointTranslation(), 2.3f) << "the outer section did not run out";
    }
    EXPECT_LT(inner->jointTranslation(), 0.05f) << "the inner section stayed out";
    EXPECT_LT(outer->jointTranslation(), 0.05f) << "the outer section stayed out";
}

INSTANTIATE_TEST_SUITE_P(Shipped, TelescopeJibRunTest, ::testing::ValuesIn(kJibRuns), testsupport::NameByLabel());

namespace {

struct FullReachCase {
    std::string label;
    std::string excavator;
    std::string crate;   // the crate under the excavator's jib tip
    std::string script;  // lower onto the crate and catch it, hoist it, push the jib all the way out
};
void PrintTo(const FullReachCase& c, std::ostream* os) { *os << c.label; }

// Both rows keep the same timing: catch the crate while lowering from frame 30, hoist from 130 to
// 200, then push the jib out from 210 to 700, about 8.2 s. The flipped row first taps its car
// button at frame 10, as the other excavator is the one in control at the start, and uses q
// because its jib extends to the left.
const FullReachCase kFullReaches[] = {
    {"FacingRight", "ExcavatorWithTelescope", "Crate1",
     "format 1\n30 key space down\n30 key s down\n110 key s up\n120 key space up\n130 key w down\n"
     "200 key w up\n210 key e down\n700 key e up\n"},
    {"FacingLeft", "ExcavatorWithTelescopeFlipped", "Crate1F",
     "format 1\n10 down 0 @BtnExcavatorWithTelescopeFlipped\n12 up 0\n30 key space down\n30 key s down\n"
     "110 key s up\n120 key space up\n130 key w down\n200 key w up\n210 key q down\n700 key q up\n"},
};

class TelescopeFullReachTest : public ::testing::TestWithParam<FullReachCase> {};

}  // namespace

// The jib all the way out with a crate on the hook: the chassis stays level on both axles, the
// crate stays up in the air and the excavator does not roll after it.
TEST_P(TelescopeFullReachTest, TheExcavatorStaysOnItsRearWheelsWithACrateAtFullReach) {
    constexpr int kFramesPerSecond = 60;
    leveltest::PrefsSandbox prefs;
    engine::Engine engine;
    app::Bootstrap::Configure(engine, {});
    ASSERT_TRUE(engine.LoadSceneNow("RigExcavatorWithTelescope"));
    engine::InputScript script;
    std::string error;
    ASSERT_TRUE(script.Parse(GetParam().script, error)) << error;
    const engine::Scene& scene = engine.ActiveScene();
    const auto* chassis = scene.FindPath(GetParam().excavator + "/Body")->GetComponent<engine::Rigidbody2D>();
    // The crate is looked up at the top of the scene, while the chassis is a child of its
    // excavator; both names come from the same row, so they have to belong together.
    const auto* crate = scene.FindPath(GetParam().crate)->GetComponent<engine::Rigidbody2D>();
    const int lastKey = static_cast<int>(script.Events().back().frame);
    float steepest = 0.0f;  // degrees, once the jib is all the way out (hoisting rocks it a little)
    float xAtFullReach = 0.0f;
    // Runs 8 s past the last key, with no input in that time. The steepest tilt is collected from
    // the last key on, and the position is noted 3 s later, once the swinging has had time to
    // settle. From frame 700 that means noting x at 880 and ending after 1179, which leaves the 5
    // s for creeping.
    for (int frame = 0; frame < lastKey + 8 * kFramesPerSecond; ++frame) {
        script.Feed(frame, engine.GetInput());
        engine.Frame(1.0f / kFramesPerSecond);
        // The absolute value counts a tilt to either side, so one bound serves both facings.
        if (frame >= lastKey) steepest = std::max(steepest, std::abs(chassis->rotation()));
        if (frame == lastKey + 3 * kFramesPerSecond) xAtFullReach = chassis->position().x;
    }
    EXPECT_LT(steepest, 3.0f) << "the chassis tipped over its front wheels";
    EXPECT_GT(crate->position().y, 2.0f) << "the crate came down: it was dropped or the excavator tipped";
    EXPECT_NEAR(chassis->position().x, xAtFullReach, 0.1f) << "the excavator crept in the 5 s after the jib stopped";
}

INSTANTIATE_TEST_SUITE_P(Shipped, TelescopeFullReachTest, ::testing::ValuesIn(kFullReaches),
                         testsupport::NameByLabel());
