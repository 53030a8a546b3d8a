// The forklift, the bulldozer and the caterpillar, the tractor, the cranes and the drone: their
// joint motors on both facings, the level tuning rows, the crane's trolley and winch, how the
// shipped crane's and telescope excavator's hooks settle, the drone's thrust, its hook and its
// crash, and the propeller frames.
#include "PrefsSandbox.h"
#include "VehicleTestRig.h"

#include "app/Bootstrap.h"
#include "engine/input/InputScript.h"

#include "engine/core/Layers.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/SliderJoint2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/vehicles/BulldozerFlippedScript.h"
#include "game/vehicles/BulldozerScript.h"
#include "game/vehicles/CaterpillarFlippedScript.h"
#include "game/vehicles/CaterpillarScript.h"
#include "game/vehicles/ColliderForCheckingForkliftScript.h"
#include "game/vehicles/CraneWithHookFlippedScript.h"
#include "game/vehicles/CraneWithHookGrabScript.h"
#include "game/vehicles/CraneWithHookScript.h"
#include "game/vehicles/DroneScript.h"
#include "game/vehicles/DroneWithHookScript.h"
#include "game/vehicles/ForkliftFlippedScript.h"
#include "game/vehicles/ForkliftScript.h"
#include "game/vehicles/PropelScript.h"
#include "game/vehicles/TractorFlippedScript.h"
#include "game/vehicles/TractorScript.h"
#include "tests/support/CaseNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

using game::ControlState;
using vehicletest::VehicleTestRig;
using S = ControlState;

namespace {

// Builds one moving part as a child of the vehicle: a body and a half-unit box. The position is
// set before the body is added, and it is a world position, as the drone's hook shows: it is
// passed as the drone's own position plus an offset.
engine::Rigidbody2D* BodyAt(VehicleTestRig& rig, engine::GameObject& parent, const std::string& name, engine::Vec2 at) {
    engine::GameObject& part = rig.engine.ActiveScene().CreateObject(name, &parent);
    part.transform.SetPosition(at);
    auto* body = part.AddComponent<engine::Rigidbody2D>();
    part.AddComponent<engine::BoxCollider2D>()->setSize({0.5f, 0.5f});
    return body;
}

// Hangs a part on another body by a motorised hinge. The part must already stand where it belongs,
// since the anchor is worked out from its position. No motor speed is set here, so the speeds the
// tests read come from the vehicle script.
engine::HingeJoint2D& HingeTo(engine::GameObject& part, engine::Rigidbody2D* to) {
    auto* hinge = part.AddComponent<engine::HingeJoint2D>();
    hinge->setConnectedBody(to);
    hinge->setAutoConfigureConnectedAnchor(true);  // pinned where the part stands
    hinge->setUseMotor(true);
    return *hinge;
}

// Vehicles with two motorised hinges, `first` and `second` (Hook or Arm, then Grab).
template <class C>
C& AddTwoJointVehicle(VehicleTestRig& rig, engine::GameObject* C::*first, engine::GameObject* C::*second) {
    // The parts form a chain: the first is hinged to the chassis and the second to the first, so
    // turning the first carries the second along. The callback leaves both in the script's own
    // fields.
    return rig.AddVehicle<C>("Vehicle", {0, 5}, {1.4f, -1.4f}, [&rig, first, second](C& car) {
        engine::Rigidbody2D* chassis = car.Car->template GetComponent<engine::Rigidbody2D>();
        engine::Rigidbody2D* a = BodyAt(rig, car.gameObject(), "First", {2.5f, 5.5f});
        HingeTo(a->gameObject(), chassis);
        engine::Rigidbody2D* b = BodyAt(rig, car.gameObject(), "Second", {3.5f, 5.5f});
        HingeTo(b->gameObject(), a);
        // Member pointers let one builder serve scripts whose first joint is called Hook as well
        // as those that call it Arm.
        car.*first = &a->gameObject();
        car.*second = &b->gameObject();
    });
}

// One case of a pair of buttons and the motor speeds they give, on a vehicle in a level.
struct MotorCase {
    std::string label;
    // Buttons held together during the single step. Two opposite ones in the same list test which
    // of them wins.
    std::vector<bool S::*> held;
    // Both speeds are checked in each case, so a 0 here states that the button must leave the
    // other joint still.
    float first, second;  // motor speeds of the two joints, degrees per second
};

// Runs one case on a rig of its own, so no held button or turned joint carries over to the next
// case. World and level choose the tuning rows; the default 1-1 is used for the plain speeds.
template <class C>
void ExpectMotorSpeeds(engine::GameObject* C::*first, engine::GameObject* C::*second, const MotorCase& c,
                       int world = 1, int level = 1) {
    SCOPED_TRACE(c.label);
    VehicleTestRig rig(true, world, level);
    C& car = AddTwoJointVehicle<C>(rig, first, second);
    // Input has to be switched on by hand, otherwise the held buttons would leave both motors at
    // 0.
    car.InputEnabled = true;
    for (bool S::*flag : c.held) rig.Press(flag);
    rig.Steps(1);
    EXPECT_FLOAT_EQ(((car.*first)->template GetComponent<engine::HingeJoint2D>())->motor().motorSpeed, c.first);
    EXPECT_FLOAT_EQ(((car.*second)->template GetComponent<engine::HingeJoint2D>())->motor().motorSpeed, c.second);
}

}  // namespace

// --- Forklift ---

namespace {

// Builds a forklift whose carriage runs on a motorised slider instead of a hinge.
template <class C>
C& AddForklift(VehicleTestRig& rig) {
    return rig.AddVehicle<C>("Forklift", {0, 5}, {1.4f, -1.4f}, [&rig](C& car) {
        engine::Rigidbody2D* lift = BodyAt(rig, car.gameObject(), "Lift", {2.5f, 5.0f});
        auto* slider = lift->gameObject().AddComponent<engine::SliderJoint2D>();
        slider->setConnectedBody(car.Car->template GetComponent<engine::Rigidbody2D>());
        // 270 degrees points the slider's axis straight down, so a positive motor speed lowers the
        // forks and a negative one raises them. The signs expected in ExpectLiftSpeeds rest on
        // this angle.
        slider->setAngle(270);
        slider->setUseMotor(true);
        car.Lift = &lift->gameObject();
    });
}

// Takes the lift speed without a sign and tests the four combinations of the two buttons, then the
// release, then a button held on a forklift without input.
template <class C>
void ExpectLiftSpeeds(float liftSpeed) {
    struct Case {
        const char* label;
        bool up, down;
        float speed;
    };
    // With a lift speed of 1, up gives -1, down gives 1, both together give 1 and neither gives 0.
    for (const Case c : {Case{"up", true, false, -liftSpeed}, Case{"down", false, true, liftSpeed},
                         Case{"both: down wins", true, true, liftSpeed}, Case{"neither", false, false, 0}}) {
        SCOPED_TRACE(c.label);
        VehicleTestRig rig(true);
        C& forklift = AddForklift<C>(rig);
        forklift.InputEnabled = true;
        rig.manager->Controls.BtnRightPanelUpTouched = c.up;
        rig.manager->Controls.BtnRightPanelDownTouched = c.down;
        rig.Steps(1);
        EXPECT_EQ(forklift.sliderLift->motor().motorSpeed, c.speed);
        // Assigning an empty state releases all buttons at once, whichever of them the case had
        // pressed.
        rig.manager->Controls = {};
        rig.Steps(1);
        EXPECT_EQ(forklift.sliderLift->motor().motorSpeed, 0.0f) << "letting go stops the carriage in the same step";
        // The up button is held again before input is taken away, so the zero speed that follows
        // is due to the missing input and not to a missing press.
        rig.manager->Controls.BtnRightPanelUpTouched = true;
        forklift.InputEnabled = false;
        rig.Steps(1);
        EXPECT_EQ(forklift.sliderLift->motor().motorSpeed, 0.0f) << "an inactive forklift keeps its forks still";
    }
}

}  // namespace

// Both facings share the same signs, unlike the hinged arms further down: mirroring a vehicle left
// to right does not change which way is up.
TEST(ForkliftTest, BothFacingsRaiseWithANegativeCarriageSpeed) {
    ExpectLiftSpeeds<game::ForkliftScript>(1.0f);
    ExpectLiftSpeeds<game::ForkliftFlippedScript>(1.0f);
}

TEST(ForkliftTest, TheFlippedForkliftTakesItsLevelRows) {
    struct Case {
        int world, level;
        float torque, brake;
    };
    // In 4-8 the flipped forklift has the same torque of 80 as the right-facing one; the other
    // rows lower it to 60 or 70. Rows 4-7 and 4-10 also raise the brake force to 0.85.
    for (const Case c : {Case{4, 7, 60, 0.85f}, Case{4, 10, 60, 0.85f}, Case{9, 12, 70, 0.8f}, Case{4, 8, 80, 0.8f}}) {
        SCOPED_TRACE(std::to_string(c.world) + "-" + std::to_string(c.level));
        VehicleTestRig rig(true, c.world, c.level);
        auto& flipped = AddForklift<game::ForkliftFlippedScript>(rig);
        // The right-facing forklift stands in the same level, so a row applied to both facings by
        // mistake would show up as a torque other than 80.
        auto& right = AddForklift<game::ForkliftScript>(rig);
        rig.Steps(1);
        EXPECT_EQ(flipped.Id, 21);
        EXPECT_EQ(flipped.Torque, c.torque);
        EXPECT_EQ(flipped.BrakeForce, c.brake);
        EXPECT_EQ(flipped.LiftSpeed, 1.0f);
        EXPECT_EQ(right.Torque, 80.0f) << "the right-facing forklift has no level rows";
    }
}

// The area must follow the change in the lift's height, not the height itself. The lift goes from
// 0.3 to 1.3, a rise of 1, so the area goes from 7 to 8; copying the height would put it at 1.3.
TEST(ForkliftTest, TheCheckingAreaRisesExactlyAsFarAsTheForksInTheSameFrame) {
    VehicleTestRig rig(true);
    engine::Scene& scene = rig.engine.ActiveScene();
    engine::GameObject& lift = scene.CreateObject("Lift");
    lift.transform.SetPosition({2, 0.3f});
    engine::GameObject& area = scene.CreateObject("CheckingArea");
    area.transform.SetPosition({2.5f, 7.0f});  // its own height has nothing to do with the forks'
    auto* follower = area.AddComponent<game::ColliderForCheckingForkliftScript>();
    follower->Lift = &lift;
    // This step comes before the lift moves, so the follower has the height of 0.3 to measure the
    // rise from.
    rig.Steps(1);
    lift.transform.SetPosition({2, 1.3f});
    // The area is moved sideways with its height passed back unchanged. A follower that also wrote
    // the horizontal position would undo this move to 3.
    area.transform.SetPosition({3.0f, area.transform.Position().y});
    rig.Steps(1);
    EXPECT_FLOAT_EQ(area.transform.Position().y, 8.0f);
    EXPECT_FLOAT_EQ(area.transform.Position().x, 3.0f) << "only the height follows";
}

// --- Bulldozer and caterpillar ---

namespace {

const MotorCase kBulldozer[] = {
    {"left panel up moves the hook up", {&S::BtnLeftPanelUpTouched}, 40, 0},
    {"left panel down", {&S::BtnLeftPanelDownTouched}, -40, 0},
    {"right panel up moves the blade", {&S::BtnRightPanelUpTouched}, 0, -60},
    {"right panel both: down wins", {&S::BtnRightPanelUpTouched, &S::BtnRightPanelDownTouched}, 0, 60},
};
// The flipped bulldozer swaps the two panels and mirrors the signs: the hook moves from the left
// panel to the right one, and its up speed turns from 40 to -40. The speeds themselves stay at 40
// and 60.
const MotorCase kBulldozerFlipped[] = {
    {"right panel up moves the hook", {&S::BtnRightPanelUpTouched}, -40, 0},
    {"left panel down moves the blade", {&S::BtnLeftPanelDownTouched}, 0, -60},
    {"left panel up", {&S::BtnLeftPanelUpTouched}, 0, 60},
};
const MotorCase kCaterpillar[] = {
    {"arm up", {&S::BtnLeftPanelUpTouched}, -14, 0},
    {"arm both: down wins", {&S::BtnLeftPanelUpTouched, &S::BtnLeftPanelDownTouched}, 14, 0},
    {"grab up", {&S::BtnRightPanelUpTouched}, 0, -25},
    {"grab down", {&S::BtnRightPanelDownTouched}, 0, 25},
};
// Here the panels are not swapped, unlike on the flipped bulldozer. Only the signs turn: arm up
// goes from -14 to 14 and grab down from 25 to -25.
const MotorCase kCaterpillarFlipped[] = {
    {"arm up keeps the panel, mirrors the sign", {&S::BtnLeftPanelUpTouched}, 14, 0},
    {"grab down", {&S::BtnRightPanelDownTouched}, 0, -25},
};

}  // namespace

TEST(TrackedTest, BladeAndArmButtonsOnBothFacings) {
    for (const MotorCase& c : kBulldozer)
        ExpectMotorSpeeds<game::BulldozerScript>(&game::BulldozerScript::Hook, &game::BulldozerScript::Grab, c);
    for (const MotorCase& c : kBulldozerFlipped)
        ExpectMotorSpeeds<game::BulldozerFlippedScript>(&game::BulldozerFlippedScript::Hook,
                                                         &game::BulldozerFlippedScript::Grab, c);
    for (const MotorCase& c : kCaterpillar)
        ExpectMotorSpeeds<game::CaterpillarScript>(&game::CaterpillarScript::Arm, &game::CaterpillarScript::Grab, c);
    for (const MotorCase& c : kCaterpillarFlipped)
        ExpectMotorSpeeds<game::CaterpillarFlippedScript>(&game::CaterpillarFlippedScript::Arm,
                                                           &game::CaterpillarFlippedScript::Grab, c);
}

// Follows one blade through press, release and a new press. While the button is held the hinge is
// free between -25 and 25 degrees; on release both limits close on the current angle, which locks
// the blade there against its own weight or a load.
TEST(TrackedTest, TheBladeIsHeldAtTheAngleWhereItsButtonWasLetGo) {
    VehicleTestRig rig(true);
    auto& dozer = AddTwoJointVehicle<game::BulldozerScript>(rig, &game::BulldozerScript::Hook, &game::BulldozerScript::Grab);
    dozer.InputEnabled = true;
    rig.Press(&S::BtnRightPanelUpTouched);
    rig.Steps(10);
    // This flag is false while the blade is free and true once the holding angle has been taken,
    // so the angle is captured once per release.
    EXPECT_FALSE(dozer.ComeHereOnlyOnce);
    EXPECT_EQ(dozer.hingeGrab->limits().min, -25.0f);
    EXPECT_EQ(dozer.hingeGrab->limits().max, 25.0f);
    // The angle has to be read before the release. The script takes its own angle in the following
    // step, when the joint may have turned a little further, hence the tolerance of 2 degrees
    // below.
    const float turned = dozer.hingeGrab->jointAngle();
    rig.Release(&S::BtnRightPanelUpTouched);
    rig.Steps(1);
    EXPECT_TRUE(dozer.ComeHereOnlyOnce);
    EXPECT_LT(turned, -1.0f) << "the blade turned clockwise while held";
    EXPECT_NEAR(dozer.CurrentGrabAngle, turned, 2.0f) << "held where it was let go";
    // Equal limits leave the hinge no room to turn, so the blade is held by the limits while the
    // motor speed is 0.
    EXPECT_EQ(dozer.hingeGrab->limits().min, dozer.CurrentGrabAngle);
    EXPECT_EQ(dozer.hingeGrab->limits().max, dozer.CurrentGrabAngle);
    EXPECT_EQ(dozer.hingeGrab->motor().motorSpeed, 0.0f);
    rig.Press(&S::BtnRightPanelDownTouched);
    rig.Steps(1);
    EXPECT_EQ(dozer.hingeGrab->limits().min, -25.0f) << "a new press frees it again";
}

TEST(TrackedTest, AnInactiveBulldozerOrCaterpillarStopsBothJoints) {
    VehicleTestRig rig(true);
    // Both vehicles share one rig and so the same buttons; the left and right panels drive both
    // joints of each.
    auto& dozer = AddTwoJointVehicle<game::BulldozerScript>(rig, &game::BulldozerScript::Hook, &game::BulldozerScript::Grab);
    auto& cat = AddTwoJointVehicle<game::CaterpillarScript>(rig, &game::CaterpillarScript::Arm, &game::CaterpillarScript::Grab);
    dozer.InputEnabled = cat.InputEnabled = true;
    rig.Press(&S::BtnLeftPanelUpTouched);
    rig.Press(&S::BtnRightPanelUpTouched);
    rig.Steps(2);
    // Makes sure a motor was really running before input is taken away. Without it the zero speeds
    // below could pass on a vehicle that had not reacted to the buttons at all.
    ASSERT_NE(dozer.hingeHook->motor().motorSpeed, 0.0f);
    // The buttons stay pressed, so the joints must stop because of the missing input alone.
    dozer.InputEnabled = cat.InputEnabled = false;
    rig.Steps(1);
    // The blade would otherwise swing on by itself to its stop while another vehicle is driven.
    EXPECT_EQ(dozer.hingeHook->motor().motorSpeed, 0.0f);
    EXPECT_EQ(dozer.hingeGrab->motor().motorSpeed, 0.0f);
    EXPECT_EQ(dozer.hingeGrab->limits().min, dozer.hingeGrab->limits().max) << "held where it was";
    EXPECT_EQ(cat.hingeArm->motor().motorSpeed, 0.0f);
    EXPECT_EQ(cat.hingeGrab->motor().motorSpeed, 0.0f);
}

// A level row belongs to one facing. In 9-7 the right-facing caterpillar drops to torque 28, arm
// 13 and grab 22, while the flipped one keeps 35, 14 and 25, the same values the right-facing one
// has in 4-10.
TEST(TrackedTest, CaterpillarLevelRowsApplyToTheirFacingOnly) {
    struct Case {
        const char* label;
        bool flipped;
        int world, level;
        float torque, brake, arm, grab;
    };
    for (const Case c : {Case{"9-7 right", false, 9, 7, 28, 0.85f, 13, 22}, Case{"9-7 flipped keeps", true, 9, 7, 35, 0.85f, 14, 25},
                         Case{"6-8 flipped", true, 6, 8, 30, 0.85f, 12, 18}, Case{"4-7 flipped", true, 4, 7, 20, 0.85f, 10, 18},
                         Case{"4-10 right", false, 4, 10, 35, 0.85f, 14, 25}}) {
        SCOPED_TRACE(c.label);
        VehicleTestRig rig(true, c.world, c.level);
        // The two branches create different classes, so one is cast to the shared base and the
        // other converts to it. The checks can then read the tuned fields through a single
        // pointer.
        game::CaterpillarBase* cat =
            c.flipped ? static_cast<game::CaterpillarBase*>(&AddTwoJointVehicle<game::CaterpillarFlippedScript>(
                            rig, &game::CaterpillarFlippedScript::Arm, &game::CaterpillarFlippedScript::Grab))
                      : &AddTwoJointVehicle<game::CaterpillarScript>(rig, &game::CaterpillarScript::Arm,
                                                                     &game::CaterpillarScript::Grab);
        rig.Steps(1);
        EXPECT_EQ(cat->Torque, c.torque);
        EXPECT_EQ(cat->BrakeForce, c.brake);
        EXPECT_EQ(cat->ArmSpeed, c.arm);
        EXPECT_EQ(cat->GrabSpeed, c.grab);
        // The top speed is the same in all rows, so it is a constant here and not a column of the
        // table.
        EXPECT_EQ(cat->TopSpeed, 5.0f);
    }
}

// Input is not switched on here, and the chassis is given its speed directly, so the gear must
// take its turning from the motion and not from the throttle.
TEST(TrackedTest, GearsTurnWithTheGroundSpeedEvenWithoutInput) {
    VehicleTestRig rig(true);
    auto& dozer = AddTwoJointVehicle<game::BulldozerScript>(rig, &game::BulldozerScript::Hook, &game::BulldozerScript::Grab);
    engine::GameObject& gear = rig.engine.ActiveScene().CreateObject("GearFront", dozer.Car);
    dozer.GearFront = &gear;
    VehicleTestRig::SetVelocity(dozer, {2, 0});
    rig.Steps(1);
    // A speed of 2 to the right turns the gear by 2 degrees in one step. The sign is negative
    // because a wheel rolling to the right turns clockwise. The local rotation is read so that a
    // tilt of the chassis does not count.
    EXPECT_NEAR(gear.transform.LocalRotation(), -2.0f, 0.05f);
}

// --- Tractor ---

namespace {

// On the right-facing tractor the second right-hand panel works the arm and the first works the
// bucket. The left panel is not used by these cases.
const MotorCase kTractor[] = {
    {"second panel up raises the arm", {&S::BtnRightPanelUp2Touched}, -20, 0},
    {"second panel both: down wins", {&S::BtnRightPanelUp2Touched, &S::BtnRightPanelDown2Touched}, 20, 0},
    {"first panel up curls the bucket", {&S::BtnRightPanelUpTouched}, 0, -30},
    {"first panel down", {&S::BtnRightPanelDownTouched}, 0, 30},
};
// The flipped tractor swaps the two panels and mirrors the signs. Its bucket also has two speeds,
// 35 up and 25 down, so both directions need a case of their own.
const MotorCase kTractorFlipped[] = {
    {"first panel up raises the arm", {&S::BtnRightPanelUpTouched}, 20, 0},
    {"first panel down", {&S::BtnRightPanelDownTouched}, -20, 0},
    {"second panel up: bucket faster up", {&S::BtnRightPanelUp2Touched}, 0, 35},
    {"second panel down", {&S::BtnRightPanelDown2Touched}, 0, -25},
};

}  // namespace

TEST(TractorTest, PanelMappingOnBothFacings) {
    for (const MotorCase& c : kTractor)
        ExpectMotorSpeeds<game::TractorScript>(&game::TractorScript::Arm, &game::TractorScript::Grab, c);
    for (const MotorCase& c : kTractorFlipped)
        ExpectMotorSpeeds<game::TractorFlippedScript>(&game::TractorFlippedScript::Arm, &game::TractorFlippedScript::Grab, c);
}

TEST(TractorTest, World6Level9TunesTheRightFacingTractorOnly) {
    // The row slows the right-facing loader from 20 to 16 on the arm and from 30 to 24 on the
    // bucket. Holding both buttons checks the two joints in one case.
    const MotorCase arm{"arm and bucket up", {&S::BtnRightPanelUp2Touched, &S::BtnRightPanelUpTouched}, -16, -24};
    ExpectMotorSpeeds<game::TractorScript>(&game::TractorScript::Arm, &game::TractorScript::Grab, arm, 6, 9);
    // The same two buttons reach the opposite joints here: the first panel gives the arm its 20
    // and the second gives the bucket its 35, both unchanged from level 1-1.
    const MotorCase flipped{"flipped keeps its speeds", {&S::BtnRightPanelUpTouched, &S::BtnRightPanelUp2Touched}, 20, 35};
    ExpectMotorSpeeds<game::TractorFlippedScript>(&game::TractorFlippedScript::Arm, &game::TractorFlippedScript::Grab,
                                                  flipped, 6, 9);
    // ExpectMotorSpeeds destroys its rig when it returns, so the driving values need another one.
    VehicleTestRig rig(true, 6, 9);
    auto& tractor = AddTwoJointVehicle<game::TractorScript>(rig, &game::TractorScript::Arm, &game::TractorScript::Grab);
    rig.Steps(1);
    EXPECT_EQ(tractor.TopSpeed, 5.0f);
    EXPECT_EQ(tractor.BrakeForce, 0.75f);
}

TEST(TractorTest, TakingTheInputAwayStopsTheLoaderAtOnce) {
    VehicleTestRig rig(true);
    auto& tractor = AddTwoJointVehicle<game::TractorScript>(rig, &game::TractorScript::Arm, &game::TractorScript::Grab);
    tractor.InputEnabled = true;
    rig.Press(&S::BtnRightPanelUp2Touched);
    rig.Press(&S::BtnRightPanelUpTouched);
    rig.Steps(1);
    // Both buttons remain held, so only the loss of input can bring the two motors to 0.
    tractor.InputEnabled = false;
    rig.Steps(1);
    EXPECT_EQ(tractor.hingeArm->motor().motorSpeed, 0.0f);
    EXPECT_EQ(tractor.hingeGrab->motor().motorSpeed, 0.0f);
}

// --- Cranes ---

namespace {

// Builds a small crane: a trolley on a motorised slider with a hook hanging from it on a wire. The
// root stays inactive until Arm3, Grab and DJ2D are set, so the scripts do not run with those
// references empty.
template <class C>
C& AddCrane(VehicleTestRig& rig) {
    engine::Scene& scene = rig.engine.ActiveScene();
    engine::GameObject& root = scene.CreateObject("Crane");
    root.SetActive(false);
    C* crane = root.AddComponent<C>();
    engine::Rigidbody2D* trolley = BodyAt(rig, root, "Arm3", {0, 10});
    auto* slider = trolley->gameObject().AddComponent<engine::SliderJoint2D>();
    // An axis of 180 degrees points left, so a positive motor speed runs the trolley to the left.
    // This is why the left button gives positive speeds in the tests.
    slider->setAngle(180);
    slider->setUseMotor(true);
    engine::Rigidbody2D* hook = BodyAt(rig, root, "Grab", {0, 6});
    auto* wire = hook->gameObject().AddComponent<engine::DistanceJoint2D>();
    wire->setConnectedBody(trolley);
    // The trolley stands at height 10 and the hook at 6, so a wire of 4 starts just taut and does
    // not jerk the hook in the first step.
    wire->setDistance(4);
    hook->gameObject().AddComponent<game::CraneWithHookGrabScript>();
    crane->Arm3 = &trolley->gameObject();
    crane->Grab = &hook->gameObject();
    crane->DJ2D = wire;
    root.SetActive(true);
    return *crane;
}

// Reads the speed the script asks of the motor, not the speed of the body, so the physics do not
// blur the exact steps of 0.2.
float TrolleySpeed(const game::CraneBase& crane) { return crane.sliderArm3->motor().motorSpeed; }

}  // namespace

TEST(CraneTest, TrolleyAcceleratesByAFifthPerStepUpToFiveAndCoastsToAStop) {
    VehicleTestRig rig(true);
    auto& crane = AddCrane<game::CraneWithHookScript>(rig);
    crane.InputEnabled = true;
    rig.Press(&S::BtnLeftTouched);
    rig.Steps(1);
    EXPECT_FLOAT_EQ(TrolleySpeed(crane), 0.2f);
    rig.Steps(4);
    EXPECT_NEAR(TrolleySpeed(crane), 1.0f, 1e-5);
    rig.Steps(40);
    // The limit is tested before the increment is added, so the speed may end one step of 0.2
    // above 5. Which of the two it is depends on rounding in the repeated sums, and the range
    // allows both.
    EXPECT_GE(TrolleySpeed(crane), 5.0f - 1e-4f);
    EXPECT_LE(TrolleySpeed(crane), 5.2f + 1e-4f) << "at most one increment beyond the limit";
    const float top = TrolleySpeed(crane);
    rig.Release(&S::BtnLeftTouched);
    rig.Steps(1);
    // Without a button the speed falls to nine tenths in each step. From 5 it is about 1.03 after
    // 15 steps and 0.93 after 16; from 5.2 it is 1.07 and 0.96, so both possible top speeds stop
    // on the same step.
    EXPECT_NEAR(TrolleySpeed(crane), top * 0.9f, 1e-4);
    rig.Steps(14);
    EXPECT_GT(TrolleySpeed(crane), 1.0f) << "still coasting after 15 tenths off";
    rig.Steps(2);  // the 16th tenth brings it to 1 or below; the next step stops it
    EXPECT_EQ(TrolleySpeed(crane), 0.0f);
}

// Three steps to the left give 0.6, three to the right bring it back to 0 and a fourth gives -0.2.
// Reversing thus uses the same fifths as speeding up and not the coasting factor.
TEST(CraneTest, ReversingDeceleratesThroughZeroInFifths) {
    VehicleTestRig rig(true);
    auto& crane = AddCrane<game::CraneWithHookFlippedScript>(rig);
    crane.InputEnabled = true;
    rig.Press(&S::BtnLeftTouched);
    rig.Steps(3);
    rig.Release(&S::BtnLeftTouched);
    rig.Press(&S::BtnRightTouched);
    rig.Steps(3);
    EXPECT_NEAR(TrolleySpeed(crane), 0.0f, 1e-5);
    rig.Steps(1);
    EXPECT_NEAR(TrolleySpeed(crane), -0.2f, 1e-5);
    // The right button is still held, so the two increments of 0.2 cancel and the speed stays at
    // -0.2 instead of coasting down.
    rig.Press(&S::BtnLeftTouched);
    rig.Steps(1);
    EXPECT_NEAR(TrolleySpeed(crane), -0.2f, 1e-5) << "both held: unchanged inside the limits";
}

TEST(CraneTest, WireStaysBetweenHalfAUnitAndTheLevelsLongestWire) {
    struct Case {
        const char* label;
        int world, level;
        float longest;
    };
    for (const Case c : {Case{"2-12", 2, 12, 16}, Case{"2-11", 2, 11, 21}}) {
        SCOPED_TRACE(c.label);
        VehicleTestRig rig(true, c.world, c.level);
        auto& crane = AddCrane<game::CraneWithHookScript>(rig);
        crane.InputEnabled = true;
        rig.Press(&S::BtnRightPanelDownTouched);
        // From a wire of 4 to the longest of 21 is 17 units, so 400 steps are enough only if the
        // hook moves at least 0.0425 a step. A slower hook in these levels would need more steps
        // here.
        rig.Steps(400);
        EXPECT_GE(crane.DJ2D->distance(), c.longest);
        // The length is compared with the limit before it is changed, so it may pass the limit by
        // less than one step. The lower end at 0.5 behaves the same way.
        EXPECT_LT(crane.DJ2D->distance(), c.longest + crane.HookMovementSpeed);
        rig.Release(&S::BtnRightPanelDownTouched);
        rig.Press(&S::BtnRightPanelUpTouched);
        rig.Steps(500);
        EXPECT_LE(crane.DJ2D->distance(), 0.5f);
        EXPECT_GT(crane.DJ2D->distance(), 0.5f - crane.HookMovementSpeed);
    }
}

TEST(CraneTest, LoweringStopsWhileTheHookTouchesAnythingAndOnlyTheTrolleyStopsWhenInactive) {
    VehicleTestRig rig(true);
    auto& crane = AddCrane<game::CraneWithHookScript>(rig);
    crane.InputEnabled = true;
    // The flag is set by hand in place of a real contact, so the test needs no obstacle. With it
    // set, ten steps of lowering leave the wire at its 4 units.
    crane.GrabIsCollidingPreventDistanceMovement = true;
    rig.Press(&S::BtnRightPanelDownTouched);
    rig.Steps(10);
    EXPECT_FLOAT_EQ(crane.DJ2D->distance(), 4.0f);
    // The trolley is set moving first, so that there is a speed to lose when input is taken away.
    rig.Press(&S::BtnLeftTouched);
    rig.Steps(1);
    crane.InputEnabled = false;
    const float wire = crane.DJ2D->distance();
    rig.Steps(1);
    EXPECT_EQ(TrolleySpeed(crane), 0.0f);
    EXPECT_EQ(crane.DJ2D->distance(), wire);
}

// Both facings stand in one level and must take the same hook speed from it, while their Ids
// differ.
TEST(CraneTest, CreationAndLevelValues) {
    VehicleTestRig rig(true, 6, 12);
    auto& right = AddCrane<game::CraneWithHookScript>(rig);
    auto& flipped = AddCrane<game::CraneWithHookFlippedScript>(rig);
    rig.Steps(1);
    EXPECT_EQ(right.Id, 3);
    EXPECT_EQ(flipped.Id, 16);
    EXPECT_EQ(right.CameraTarget, right.Grab) << "the camera follows the hook";
    EXPECT_FLOAT_EQ(right.HookMovementSpeed, 0.025f);
    EXPECT_FLOAT_EQ(flipped.HookMovementSpeed, 0.025f);
    EXPECT_EQ(right.WireDistance, 21);
}

// --- How the shipped crane's hook settles ---

namespace {

// One shipped vehicle with a scripted drive. The two paths name the bodies to compare and the
// script moves them through real key events, so the scene's own masses, joints and damping are
// what is measured.
struct SwingCase {
    std::string label;
    std::string scene;
    std::string jibTip;  // the body the hook hangs from: the crane's trolley, the telescope's outer jib
    std::string hook;
    std::string script;  // keys ending with the hanger moving at full speed
    // It works as a lower bound: a hook damped so hard that it hardly moves fails the test just as
    // one that swings on for too long does.
    float jerkSwing;     // the least swing the stop sets off: the hanger's full speed differs
};
// GoogleTest finds this overload by the type's namespace and prints the label in a failure instead
// of the raw bytes of the struct.
void PrintTo(const SwingCase& c, std::ostream* os) { *os << c.label; }

const SwingCase kSwings[] = {
    {"CraneEmptyHook", "RigCrane", "Crane/Arm3", "Crane/Grab", "format 1\n30 key d down\n100 key d up\n", 0.3f},
    // Lowered onto the container, caught, hoisted clear of the ground, then run over the truck.
    {"CraneHookWithContainer", "RigCrane", "Crane/Arm3", "Crane/Grab",
     "format 1\n60 key g down\n180 key g up\n200 key space down\n230 key space up\n240 key t down\n"
     "330 key t up\n350 key d down\n425 key d up\n", 0.3f},
    // The hook let down a little (still clear of the crates under it), then the jib pushed out at
    // full speed and stopped dead.
    {"TelescopeEmptyHook", "RigExcavatorWithTelescope", "ExcavatorWithTelescope/Arm3",
     "ExcavatorWithTelescope/Grab", "format 1\n30 key s down\n40 key s up\n50 key e down\n140 key e up\n", 0.15f},
    // The same with the flipped twin, chosen by its car button; its jib goes out to the left.
    {"FlippedTelescopeEmptyHook", "RigExcavatorWithTelescope", "ExcavatorWithTelescopeFlipped/Arm3",
     "ExcavatorWithTelescopeFlipped/Grab",
     "format 1\n10 down 0 @BtnExcavatorWithTelescopeFlipped\n12 up 0\n30 key s down\n40 key s up\n"
     "50 key q down\n140 key q up\n", 0.15f},
};

class HookSwingTest : public ::testing::TestWithParam<SwingCase> {};

}  // namespace

// A jerk of the trolley or the jib still sets the hook swinging, but a few seconds after it stops
// the hook hangs still under it, so a load can be set down without waiting out the swing.
TEST_P(HookSwingTest, TheSwingAfterTheHangerStopsDiesWithinAFewSeconds) {
    constexpr float kFrame = 1.0f / 60.0f;
    constexpr int kFramesPerSecond = 60;
    // Declared before the engine, so it is in place before the engine is configured and is
    // destroyed only after the engine has gone.
    leveltest::PrefsSandbox prefs;
    engine::Engine engine;
    app::Bootstrap::Configure(engine, {});
    ASSERT_TRUE(engine.LoadSceneNow(GetParam().scene));
    engine::InputScript script;
    std::string error;
    ASSERT_TRUE(script.Parse(GetParam().script, error)) << error;
    const engine::Scene& scene = engine.ActiveScene();
    const auto* hanger = scene.FindPath(GetParam().jibTip)->GetComponent<engine::Rigidbody2D>();
    const auto* hook = scene.FindPath(GetParam().hook)->GetComponent<engine::Rigidbody2D>();
    // The frame of the last key event, which is where the hanger loses its drive: 100 for the
    // empty crane hook, 425 for the one with the container.
    const int lastKey = static_cast<int>(script.Events().back().frame);

    // Offsets of the hook from the hanger's centre, and the hook's sideways speed, once the hanger
    // is at rest; the hook does not hang under the centre of a jib, so the swing is measured from
    // where the hook finally hangs.
    std::vector<float> offsets, speeds;
    for (int frame = 0; frame < lastKey + 12 * kFramesPerSecond; ++frame) {
        // The events of a frame are fed before the frame runs, so it already sees them.
        script.Feed(frame, engine.GetInput());
        engine.Frame(kFrame);
        // Waits for the hanger to slow below 0.01, but only until the first sample. After that
        // each frame is recorded without gaps, so an index divided by 60 is the time in seconds
        // since the stop.
        if (frame <= lastKey || (offsets.empty() && std::abs(hanger->velocity().x) >= 0.01f)) continue;
        offsets.push_back(hook->position().x - hanger->position().x);
        speeds.push_back(std::abs(hook->velocity().x));
    }
    // Also guards the indexes below: the windows reach up to sample 299, so more than 300 samples
    // are needed. With 719 frames after the last key, the hanger has about 7 seconds to come to
    // rest.
    ASSERT_GT(offsets.size(), 5u * kFramesPerSecond) << "the hanger never came to rest";
    // The last sample counts as the resting place. It lies well after the 4 to 5 second window, so
    // a hook still swinging there is measured against a later position.
    const float rest = offsets.back();
    // Largest distance from the resting place between two times in seconds, the end not included:
    // 4 to 5 covers samples 240 to 299.
    const auto largestSwing = [&](int from, int to) {
        float largest = 0.0f;
        for (int i = from * kFramesPerSecond; i < to * kFramesPerSecond; ++i)
            largest = std::max(largest, std::abs(offsets[i] - rest));
        return largest;
    };
    // The position alone could be near rest while the hook passes through the middle of a swing,
    // so its sideways speed in the same second is checked as well.
    const float settledSpeed =
        *std::max_element(speeds.begin() + 4 * kFramesPerSecond, speeds.begin() + 5 * kFramesPerSecond);
    EXPECT_GT(largestSwing(0, 2), GetParam().jerkSwing) << "the stop should still set the hook swinging visibly";
    EXPECT_LT(largestSwing(4, 5), 0.15f) << "4 to 5 s after the stop the hook still swings this far";
    EXPECT_LT(settledSpeed, 0.1f) << "4 to 5 s after the stop the hook still moves sideways this fast";
}

// The labels become the test names, and GoogleTest needs those to be unique within a suite, so a
// new case must have its own label.
INSTANTIATE_TEST_SUITE_P(Shipped, HookSwingTest, ::testing::ValuesIn(kSwings), testsupport::NameByLabel());

// A thin bridge part set down over a pit on a wire paid out far beyond it, then let go: the
// hook must not drop through the part during its pause and carry it off on the next hoist.
TEST(CraneSlackTest, LettingGoOnASlackWireLeavesTheLoadWhereItWasSetDown) {
    leveltest::PrefsSandbox prefs;
    engine::Engine engine;
    app::Bootstrap::Configure(engine, {});
    ASSERT_TRUE(engine.LoadSceneNow("1-6"));
    engine::InputScript script;
    std::string error;
    // Down onto the part, hold, hoist, trolley to its stop over the slot, down far past the
    // slot, let go, hoist.
    ASSERT_TRUE(script.Parse("format 1\n10 key g down\n60 key g up\n70 key space down\n75 key space up\n"
                             "100 key t down\n130 key t up\n140 key d down\n300 key d up\n520 key g down\n"
                             "680 key g up\n700 key space down\n705 key space up\n725 key t down\n805 key t up\n",
                             error))
        << error;
    // The last key is released at frame 805, so 95 more frames pass before the part is looked at.
    for (int frame = 0; frame < 900; ++frame) {
        script.Feed(frame, engine.GetInput());
        engine.Frame(1.0f / 60.0f);
    }
    const engine::Vec2 part = engine.ActiveScene().FindPath("BridgePart1")->transform.Position();
    // The two tolerances catch both ways to fail: a part carried off on the hoist leaves the slot
    // upwards or sideways, and one pushed through ends up lower than -0.2.
    EXPECT_NEAR(part.x, 0.0f, 0.1f);
    EXPECT_NEAR(part.y, -0.2f, 0.05f) << "the part should still lie in its slot";
}

// --- Drone ---

namespace {

// Builds a drone with its hook 2 units below on a wire of the same length. As with the crane, the
// root is inactive until the references are set. The drone's body is itself the Car, so there is
// no separate chassis.
game::DroneScript& AddDrone(VehicleTestRig& rig, engine::Vec2 at = {0, 10}) {
    engine::Scene& scene = rig.engine.ActiveScene();
    engine::GameObject& root = scene.CreateObject("Drone");
    root.SetActive(false);
    root.transform.SetPosition(at);
    auto* body = root.AddComponent<engine::Rigidbody2D>();
    // The drone does not fall by itself, so its vertical speed comes from thrust and from what
    // pulls on the wire.
    body->setGravityScale(0);
    root.AddComponent<engine::BoxCollider2D>()->setSize({1.2f, 0.35f});
    auto* drone = root.AddComponent<game::DroneScript>();
    engine::Rigidbody2D* hook = BodyAt(rig, root, "Grab", at + engine::Vec2{0, -2});
    auto* wire = hook->gameObject().AddComponent<engine::DistanceJoint2D>();
    wire->setConnectedBody(body);
    wire->setDistance(2);
    hook->gameObject().AddComponent<game::DroneWithHookScript>();
    drone->Car = &root;
    drone->Grab = &hook->gameObject();
    drone->DJ2D = wire;
    root.SetActive(true);
    return *drone;
}

}  // namespace

TEST(DroneTest, ThrustPushesUntilTheAxisSpeedLimit) {
    struct Case {
        const char* label;
        int world, level;
        float limit, acc;
    };
    // Each limit is TopSpeed times kSpeedLimitFactor, so a row that changes the top speed moves
    // the limit with it: 3.375 untuned and 3 in 7-5 and 8-2, where the thrust also drops from 100
    // to 90.
    for (const Case c : {Case{"untuned", 1, 1, 3.375f, 100}, Case{"7-5", 7, 5, 3.0f, 90}, Case{"8-2", 8, 2, 3.0f, 90}}) {
        SCOPED_TRACE(c.label);
        VehicleTestRig rig(true, c.world, c.level);
        auto& drone = AddDrone(rig);
        drone.InputEnabled = true;
        rig.Steps(1);
        EXPECT_EQ(drone.acc, c.acc);
        EXPECT_FLOAT_EQ(drone.TopSpeed * game::DroneScript::kSpeedLimitFactor, c.limit);
        // The speed is set just above the limit, so one more push to the right would be visible.
        // The second half repeats the step from rest with the same button held, which shows that
        // the thrust does work below the limit.
        drone.rb->setVelocity({c.limit + 0.01f, 0});
        rig.Press(&S::BtnRightTouched);
        rig.Steps(1);
        EXPECT_LE(drone.rb->velocity().x, c.limit + 0.01f) << "no push beyond the limit";
        drone.rb->setVelocity({0, 0});
        rig.Steps(1);
        EXPECT_GT(drone.rb->velocity().x, 0.0f);
    }
}

// The right panel gives vertical thrust and the left one winds the wire. With both directions held
// on each, neither the height speed nor the wire length of 2 may drift over five steps.
TEST(DroneTest, BothThrustsOfAnAxisCancelAndWireUpAndDownLeaveItsLength) {
    VehicleTestRig rig(true);
    auto& drone = AddDrone(rig);
    drone.InputEnabled = true;
    rig.Press(&S::BtnRightPanelUpTouched);
    rig.Press(&S::BtnRightPanelDownTouched);
    rig.Press(&S::BtnLeftPanelUpTouched);
    rig.Press(&S::BtnLeftPanelDownTouched);
    rig.Steps(5);
    EXPECT_NEAR(drone.rb->velocity().y, 0.0f, 1e-4);
    EXPECT_NEAR(drone.DJ2D->distance(), 2.0f, 1e-5);
}

TEST(DroneTest, WireRangesFromHalfAUnitToFour) {
    VehicleTestRig rig(true);
    auto& drone = AddDrone(rig);
    drone.InputEnabled = true;
    rig.Press(&S::BtnLeftPanelDownTouched);
    // The wire starts at 2, so this way is 2 units long and the way back up to 0.5 is 3.5. The 200
    // steps suffice if the wire changes by at least 0.0175 a step.
    rig.Steps(200);
    EXPECT_GE(drone.DJ2D->distance(), 4.0f);
    EXPECT_LT(drone.DJ2D->distance(), 4.0f + 0.025f);
    // The touch flag blocks lowering only. If it blocked raising too, a hook resting on something
    // could not be lifted off again.
    drone.GrabIsCollidingPreventDistanceMovement = true;
    rig.Release(&S::BtnLeftPanelDownTouched);
    rig.Press(&S::BtnLeftPanelUpTouched);
    rig.Steps(200);
    EXPECT_LE(drone.DJ2D->distance(), 0.5f) << "raising works while the hook touches";
}

namespace {

struct CrashCase {
    std::string label;
    int world, level;
    // True puts the obstacle on the blade layer; false leaves it a plain block of the same size
    // and place.
    bool blades;
    float speed;
    bool completed;
    bool crashes;
};
void PrintTo(const CrashCase& c, std::ostream* os) { *os << c.label; }

// The first row is the one that crashes. Each of the others changes a single condition of it: the
// speed, the level, the layer or the finished goal, so a failing row names the condition that
// broke.
const CrashCase kCrashes[] = {
    {"fast blade in 8-6", 8, 6, true, 4, false, true},
    {"slow blade in 8-6", 8, 6, true, 2, false, false},
    {"blade in another level", 8, 5, true, 4, false, false},
    {"plain block in 8-6", 8, 6, false, 4, false, false},
    {"blade after the goal", 8, 6, true, 4, true, false},
};

class DroneCrashTest : public ::testing::TestWithParam<CrashCase> {};

}  // namespace

TEST_P(DroneCrashTest, OnlyAFastTouchOfTheBladesInItsLevelDestroysTheDrone) {
    const CrashCase& c = GetParam();
    VehicleTestRig rig(false, c.world, c.level);
    // Without gravity the hook's weight does not pull the drone down, and it flies straight at the
    // obstacle.
    rig.physics.setGravity({0, 0});
    auto& drone = AddDrone(rig, {0, 10});
    // AddDrone does not enter the drone in the manager's list, so the test does it. The check on
    // InputEnabled below expects a crash to reach the vehicles through the manager.
    rig.manager->ListOfActiveCarScripts.push_back(&drone);
    drone.InputEnabled = true;
    rig.manager->LevelCompleted = c.completed;
    engine::GameObject& blade = rig.engine.ActiveScene().CreateObject("Blade");
    // The layer is what tells blades from other obstacles; the object's name Blade is the same in
    // all cases.
    if (c.blades) blade.SetLayer(engine::Layers::NameToLayer("Siipiratas"));
    blade.transform.SetPosition({3, 10});
    // The obstacle's near side is at 2.5 and the drone's nose at 0.6, a gap of 1.9. At constant
    // speed that takes 0.475 seconds at speed 4 and 0.95 at speed 2, so changing the sizes or the
    // distance affects whether the slow case touches at all.
    blade.AddComponent<engine::BoxCollider2D>()->setSize({1, 3});
    drone.rb->setVelocity({c.speed, 0});
    rig.Steps(60);
    EXPECT_EQ(drone.IsDestroyed, c.crashes);
    EXPECT_EQ(drone.InputEnabled, !c.crashes) << "a crash takes every vehicle's input";
}

INSTANTIATE_TEST_SUITE_P(Table, DroneCrashTest, ::testing::ValuesIn(kCrashes), testsupport::NameByLabel());

// With three frames the pattern is 0, 1, 2, 2, 1 and then starts over, so it repeats every five
// steps. The last frame is shown twice at the turn but the first only once.
TEST(PropelTest, FramesRunBackAndForthShowingTheLastTwiceAtTheTurn) {
    VehicleTestRig rig(true);
    engine::Scene& scene = rig.engine.ActiveScene();
    engine::GameObject& propeller = scene.CreateObject("Propeller");
    // The propeller is inactive while its list of sprites is filled, so the script starts with all
    // three.
    propeller.SetActive(false);
    auto* propel = propeller.AddComponent<game::PropelScript>();
    for (int i = 0; i < 3; ++i)
        propel->propelSprites.push_back(scene.CreateObject("Frame" + std::to_string(i), &propeller).AddComponent<engine::SpriteRenderer>());
    propeller.SetActive(true);
    std::vector<int> shown;
    for (int frame = 0; frame < 12; ++frame) {
        rig.Steps(1);
        // Each enabled sprite is recorded, not just the first found. A step showing two frames or
        // none would therefore shift the list and fail the comparison as well.
        for (int i = 0; i < 3; ++i)
            if (propel->propelSprites[i]->Enabled()) shown.push_back(i);
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 2, 1, 0, 1, 2, 2, 1, 0, 1}));
}
