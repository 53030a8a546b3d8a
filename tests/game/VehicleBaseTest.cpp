// The vehicle base: wheel torque and its spin cap, the keyboard factor, braking and locking,
// and the drive step with its handbrake, on small code-built vehicles.
#include "VehicleTestRig.h"

#include "game/vehicles/TruckFlippedScript.h"
#include "game/vehicles/TruckScript.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using vehicletest::VehicleTestRig;

namespace {

// Strength of the push used by the cap and keyboard tests. The cap test flips its sign for wheels
// that already turn negatively.
constexpr float kTorque = 5.0f;

/// Spin a wheel gains (degrees per second) from one step of `torque` from rest.
float SpinFromOneStep(VehicleTestRig& rig, game::BaseCarScript& car, float torque) {
    // Wheel 1 is stopped first, so the value returned is the gain of this one step and not what
    // earlier steps left behind. That holds on a rig without gravity or ground, where nothing else
    // turns the wheel.
    VehicleTestRig::Wheel(car, 1).setAngularVelocity(0);
    car.AddTorqueToWheels(torque);
    rig.Steps(1);
    return VehicleTestRig::Wheel(car, 1).angularVelocity();
}

}  // namespace

// Wheel 0 carries the spin under test and wheel 1 stands still, and one call pushes both. This
// shows that the cap is judged per wheel: at 1500 wheel 0 gets nothing while wheel 1 still gains
// spin.
TEST(VehicleBaseTest, WheelsAtTheSpinCapGetNoTorqueOthersDo) {
    struct Case {
        float spin;
        bool driven;
    };
    // Just above the cap: spins pass through radians at the physics boundary.
    for (const Case c : {Case{0, true}, Case{1199, true}, Case{-1199, true}, Case{1200.01f, false},
                         Case{-1200.01f, false}, Case{1500, false}}) {
        SCOPED_TRACE("spin " + std::to_string(c.spin));
        VehicleTestRig rig(true);
        auto& car = rig.AddVehicle<game::BaseCarScript>("Car", {0, 5});
        rig.Steps(1);
        VehicleTestRig::Wheel(car, 0).setAngularVelocity(c.spin);
        VehicleTestRig::Wheel(car, 1).setAngularVelocity(0);
        // The push follows the sign of the spin, so it would raise the magnitude further. With
        // -1199 the torque is -5; a spin of 0 counts as positive.
        car.AddTorqueToWheels(c.spin >= 0 ? kTorque : -kTorque);
        rig.Steps(1);
        // A change above 1 degree per second counts as driven, which leaves room for rounding in
        // the conversion to radians and back.
        EXPECT_EQ(std::abs(VehicleTestRig::Wheel(car, 0).angularVelocity() - c.spin) > 1.0f, c.driven);
        EXPECT_NE(VehicleTestRig::Wheel(car, 1).angularVelocity(), 0.0f) << "the slower wheel is always driven";
    }
}

// The factor is measured as a ratio of two one-step gains on the same car: one before a key is
// queued, one with key and speed in place. Moving left (vx -1) with "d" expects twice the plain
// gain; moving right with "d" expects the same gain. At vx 0 neither key doubles it.
TEST(VehicleBaseTest, KeyboardReversingAgainstTheMotionDoublesTheTorque) {
    struct Case {
        float vx;
        const char* key;
        float factor;
    };
    for (const Case c : {Case{-1, "d", 2}, Case{1, "a", 2}, Case{1, "d", 1}, Case{-1, "a", 1}, Case{0, "a", 1},
                         Case{0, "d", 1}, Case{-1, "", 1}}) {
        SCOPED_TRACE(std::string("vx ") + std::to_string(c.vx) + " key '" + c.key + "'");
        VehicleTestRig rig(true);
        auto& car = rig.AddVehicle<game::BaseCarScript>("Car", {0, 5});
        rig.Steps(1);
        const float plain = SpinFromOneStep(rig, car, kTorque);
        // The empty key stands for no key at all and must not be queued.
        if (*c.key) rig.engine.GetInput().QueueKey(c.key, true);
        VehicleTestRig::SetVelocity(car, {c.vx, 0});
        rig.Steps(1);
        // The step that takes in the key may also change the speed, so the exact vx is set again
        // before the measured push.
        VehicleTestRig::SetVelocity(car, {c.vx, 0});
        EXPECT_NEAR(SpinFromOneStep(rig, car, kTorque), c.factor * plain, 1e-3f * plain);
    }
}

// InputEnabled is left alone here, unlike in the driving tests below. Before completion both
// wheels must be frozen; after it they stay free and lose spin by BrakeForce.
TEST(VehicleBaseTest, InactiveVehicleIsFrozenBeforeCompletionAndCoastsAfter) {
    for (const bool completed : {false, true}) {
        SCOPED_TRACE(completed ? "after completion" : "before completion");
        VehicleTestRig rig(true);
        rig.manager->LevelCompleted = completed;
        auto& truck = rig.AddVehicle<game::TruckScript>("Truck", {0, 5});
        rig.Steps(1);
        VehicleTestRig::Wheel(truck, 0).setAngularVelocity(600);
        rig.Steps(1);
        for (size_t i = 0; i < 2; ++i) EXPECT_EQ(VehicleTestRig::Wheel(truck, i).freezeRotation(), !completed);
        // One step has passed since the spin was set, so the factor applies once: a BrakeForce of
        // 0.9 would leave 540 of 600.
        if (completed) EXPECT_NEAR(VehicleTestRig::Wheel(truck, 0).angularVelocity(), 600 * truck.BrakeForce, 0.5f);
    }
}

// At vx -7 the left button must add nothing while the right one still drives, so a truck at its
// limit can be slowed down. At rest both directions drive.
TEST(VehicleBaseTest, TopSpeedLimitsOnlyTheDirectionOfTravel) {
    struct Case {
        float vx;
        bool left;
        bool driven;
    };
    // Torque shows as wheel spin: left torque is positive, right torque negative.
    for (const Case c : {Case{-7, true, false}, Case{-7, false, true}, Case{7, false, false}, Case{7, true, true},
                         Case{0, true, true}, Case{0, false, true}}) {
        SCOPED_TRACE("vx " + std::to_string(c.vx) + (c.left ? " left" : " right"));
        VehicleTestRig rig(true);
        auto& truck = rig.AddVehicle<game::TruckScript>("Truck", {0, 5});
        truck.InputEnabled = true;
        rig.Steps(1);
        VehicleTestRig::SetVelocity(truck, {c.vx, 0});
        // The wheels are stopped after the start-up step, so the spin read below comes from the
        // button pressed next.
        for (size_t i = 0; i < 2; ++i) VehicleTestRig::Wheel(truck, i).setAngularVelocity(0);
        (c.left ? rig.manager->Controls.BtnLeftTouched : rig.manager->Controls.BtnRightTouched) = true;
        rig.Steps(1);
        const float spin = VehicleTestRig::Wheel(truck, 0).angularVelocity();
        if (!c.driven)
            EXPECT_NEAR(spin, 0.0f, 1e-3f);
        else
            EXPECT_GT(c.left ? spin : -spin, 1.0f);
    }
}

// Braking multiplies the spin, so it shrinks towards zero and keeps its sign: -800 becomes -720
// after one step and -648 after two. The wheel must stay unfrozen, since this is coasting and not
// the handbrake.
TEST(VehicleBaseTest, NoDriveButtonSlowsTheWheelsByTheBrakeFactor) {
    VehicleTestRig rig(true);
    auto& truck = rig.AddVehicle<game::TruckScript>("Truck", {0, 5});
    truck.InputEnabled = true;
    rig.Steps(1);
    VehicleTestRig::Wheel(truck, 1).setAngularVelocity(-800);
    rig.Steps(2);
    EXPECT_NEAR(VehicleTestRig::Wheel(truck, 1).angularVelocity(), -800 * 0.9f * 0.9f, 0.5f);
    EXPECT_FALSE(VehicleTestRig::Wheel(truck, 1).freezeRotation());
}

TEST(VehicleBaseTest, HandbrakeTogglesOncePerPressHoweverLongItIsHeld) {
    VehicleTestRig rig(false);
    auto& truck = rig.AddVehicle<game::TruckScript>("Truck", {0, 1.0f});
    truck.InputEnabled = true;
    rig.Steps(1);
    // PressHandbrake sets the button flag and raises the touch id by one. During the 20 steps that
    // follow the flag stays set but the id does not change, so the truck must toggle once and not
    // twenty times.
    rig.PressHandbrake();
    rig.Steps(20);
    EXPECT_TRUE(truck.HandbrakeIsOn);
    EXPECT_TRUE(VehicleTestRig::Wheel(truck, 0).freezeRotation());
    EXPECT_EQ(truck.TouchIdCheckHandbrake, rig.manager->Controls.TouchIdHandbrake);
    rig.Release(&game::ControlState::BtnHandbrakeTouched);
    rig.Steps(3);
    EXPECT_TRUE(truck.HandbrakeIsOn) << "lifting the finger changes nothing";
    // A second press brings a new touch id, which is what allows the toggle back to off.
    rig.PressHandbrake();
    rig.Steps(20);
    EXPECT_FALSE(truck.HandbrakeIsOn);
    EXPECT_FALSE(VehicleTestRig::Wheel(truck, 0).freezeRotation());
}

// Releasing the handbrake and driving take two steps. The first clears HandbrakeIsOn but leaves
// the wheels frozen and without spin; the second unfreezes them and applies the torque of the
// button that is still held.
TEST(VehicleBaseTest, DrivePressWithHandbrakeOnReleasesItAndDrivesOnTheNextStep) {
    VehicleTestRig rig(true);
    auto& truck = rig.AddVehicle<game::TruckScript>("Truck", {0, 5});
    truck.InputEnabled = true;
    rig.Steps(1);
    rig.PressHandbrake();
    rig.Steps(1);
    rig.Release(&game::ControlState::BtnHandbrakeTouched);
    // Stops the test here if the brake did not engage, because the release checked below would
    // then prove nothing.
    ASSERT_TRUE(truck.HandbrakeIsOn);
    rig.Press(&game::ControlState::BtnLeftTouched);
    rig.Steps(1);
    EXPECT_FALSE(truck.HandbrakeIsOn);
    EXPECT_TRUE(VehicleTestRig::Wheel(truck, 0).freezeRotation()) << "the release step adds no torque";
    EXPECT_NEAR(VehicleTestRig::Wheel(truck, 0).angularVelocity(), 0.0f, 1e-3f);
    rig.Steps(1);
    EXPECT_FALSE(VehicleTestRig::Wheel(truck, 0).freezeRotation());
    EXPECT_GT(VehicleTestRig::Wheel(truck, 0).angularVelocity(), 1.0f);
}

// Handbrake mirrors the button, while HandbrakeIsOn is the state that locks the wheels. This truck
// must copy the first without entering the second.
TEST(VehicleBaseTest, TruckWithoutHandbrakeIgnoresTheHandbrakeButton) {
    VehicleTestRig rig(true);
    auto& truck = rig.AddVehicle<game::TruckFlippedScript>("TruckFlipped", {0, 5});
    truck.InputEnabled = true;
    rig.Steps(1);
    rig.PressHandbrake();
    rig.Steps(2);
    EXPECT_TRUE(truck.Handbrake) << "the flag is still copied";
    EXPECT_FALSE(truck.HandbrakeIsOn);
    EXPECT_FALSE(VehicleTestRig::Wheel(truck, 0).freezeRotation());
}

// The rig puts the marker 0.3 below the chassis origin and leaves the body's centre of mass alone,
// so the -0.3 read here must come from the vehicle script during the first step.
TEST(VehicleBaseTest, LevelStartMovesTheCentreOfMassToTheMarker) {
    VehicleTestRig rig(true);
    auto& truck = rig.AddVehicle<game::TruckScript>("Truck", {0, 5});
    rig.Steps(1);
    EXPECT_NEAR(truck.rb->centerOfMass().y, -0.3f, 1e-5f);
}
