// Moving terrain: the swing, the sliding bumpy road, the bump conveyor, the travelling bump and
// the barrier that sinks once its floor button is on.
#include "game/props/KiikkuScript.h"
#include "game/props/KumpuRoadScript.h"
#include "game/props/KumpuW8L4Script.h"
#include "game/props/SlidingBumpyRoadScript.h"
#include "game/props/W8L5BarrierScript.h"
#include "game/props/buttonScript.h"
#include "tests/game/PropsFixture.h"
#include "tests/support/CaseNames.h"

using namespace game;
using propstest::PropsFixture;

namespace {

// Shared by the swing and the sliding road. The speed is the one expected from the script for that
// world and level, in degrees per second for the hinge and units per second for the slider.
struct LevelSpeedCase {
    const char* label;
    int world, level;
    float speed;
};
void PrintTo(const LevelSpeedCase& c, std::ostream* os) { *os << c.label; }

// --- Swing ---

class SwingTest : public PropsFixture, public ::testing::WithParamInterface<LevelSpeedCase> {};

// Follows the motor rather than the angle: each change of motor speed marks a turn at a limit, so
// the sequence of speeds tells which way the swing was sent and how fast.
TEST_P(SwingTest, SwingsBetweenItsLimitsAtTheSpeedOfItsLevel) {
    const LevelSpeedCase& c = GetParam();
    Level(c.world, c.level);
    engine::GameObject& o = Sleeper("Swing");
    engine::HingeJoint2D& hinge = Hinge(o, {-3.0f, 3.0f}, 40.0f);
    auto* swing = o.AddComponent<KiikkuScript>();
    o.SetActive(true);
    // Starts with the scene's own speed and grows only when the motor changes, so the usual case
    // reads 40, -2, 2 rather than one entry per step.
    std::vector<float> speeds{hinge.motor().motorSpeed};
    // 300 steps are 6 s. The upper end is reached in under 0.1 s at 40 degrees per second, and the
    // 6 degrees back take 3 s at speed 2, which leaves time for both turns.
    for (int i = 0; i < 300; ++i) {
        Step();
        if (hinge.motor().motorSpeed != speeds.back()) speeds.push_back(hinge.motor().motorSpeed);
    }
    EXPECT_FLOAT_EQ(swing->Speed, c.speed);
    // The scene's 40 degrees per second carry it to its upper end; from there the level's speed.
    ASSERT_GE(speeds.size(), 3u);
    // The sign flips at each end: down from the upper limit first, then up again from the lower
    // one.
    EXPECT_FLOAT_EQ(speeds[1], -c.speed);
    EXPECT_FLOAT_EQ(speeds[2], c.speed);
    EXPECT_GE(hinge.jointAngle(), -3.0f - 0.5f);
    EXPECT_LE(hinge.jointAngle(), 3.0f + 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Table, SwingTest,
                         ::testing::Values(LevelSpeedCase{"usual speed", 1, 4, 2.0f},
                                           LevelSpeedCase{"world 7 level 6", 7, 6, 2.5f}),
                         testsupport::NameByLabel());

// The level would give a moving swing 2.5, yet a motor at 0 is left alone. The sliding road below
// behaves differently and starts a still motor itself.
TEST_F(PropsFixture, SwingWhoseMotorStartsStillNeverMoves) {
    Level(7, 6);
    engine::GameObject& o = Sleeper("Swing");
    engine::HingeJoint2D& hinge = Hinge(o, {-10.0f, 10.0f}, 0.0f);
    o.AddComponent<KiikkuScript>();
    o.SetActive(true);
    Step(100);
    EXPECT_FLOAT_EQ(hinge.motor().motorSpeed, 0.0f);
    EXPECT_NEAR(hinge.jointAngle(), 0.0f, 1e-3f);
}

// --- Sliding bumpy road ---

class SlidingRoadTest : public PropsFixture, public ::testing::WithParamInterface<LevelSpeedCase> {};

// The slider's motor is set to 0 on purpose, so any movement after the first step must come from
// the script.
TEST_P(SlidingRoadTest, MovesFromTheFirstStepAtTheSpeedOfItsLevel) {
    const LevelSpeedCase& c = GetParam();
    Level(c.world, c.level);
    engine::GameObject& o = Sleeper("Road");
    engine::SliderJoint2D& slider = Slider(o, {-2.0f, 2.0f}, 0.0f);
    o.AddComponent<SlidingBumpyRoadScript>();
    o.SetActive(true);
    Step();
    EXPECT_FLOAT_EQ(slider.motor().motorSpeed, c.speed) << "set at the start, though the scene's motor was still";
    // At the usual 1.75 units per second one step of 0.02 s covers 0.035 units.
    EXPECT_NEAR(slider.jointTranslation(), c.speed * engine::Time::kFixedDeltaTime, 1e-3f);
    // Recorded after the first step, so the first entry is already the level's speed and the
    // second is the one after the turn.
    std::vector<float> speeds{slider.motor().motorSpeed};
    // Even the slowest road, at 1.1, covers the 2 units to its limit in about 91 steps, so 200 are
    // enough for one turn.
    for (int i = 0; i < 200; ++i) {
        Step();
        if (slider.motor().motorSpeed != speeds.back()) speeds.push_back(slider.motor().motorSpeed);
    }
    ASSERT_GE(speeds.size(), 2u);
    EXPECT_FLOAT_EQ(speeds[1], -c.speed) << "turned at its far end";
}

// All three cases lie in world 9 and differ in speed, so the level number has to be taken into
// account as well as the world.
INSTANTIATE_TEST_SUITE_P(Table, SlidingRoadTest,
                         ::testing::Values(LevelSpeedCase{"usual speed", 9, 1, 1.75f},
                                           LevelSpeedCase{"world 9 level 8", 9, 8, 1.1f},
                                           LevelSpeedCase{"world 9 level 4", 9, 4, 1.3f}),
                         testsupport::NameByLabel());

// --- Bump conveyor ---

class ConveyorTest : public PropsFixture {
protected:
    // Builds a conveyor whose bumps are its children, in the order of the given local x positions.
    // The list is filled after the component is added, but before a step is run.
    KumpuRoadScript& Road(std::vector<float> xs) {
        engine::GameObject& road = scene().CreateObject("Road");
        // Placed away from the origin so that local and world positions differ. A script moving or
        // wrapping bumps in world space would fail the checks.
        road.transform.SetPosition({100.0f, 7.0f});
        auto* conveyor = road.AddComponent<KumpuRoadScript>();
        for (float x : xs) {
            engine::GameObject& bump = scene().CreateObject("Bump", &road);
            bump.transform.SetLocalPosition({x, 0.5f});
            conveyor->listKumpu.push_back(&bump);
        }
        return *conveyor;
    }
    static float X(const KumpuRoadScript& road, int i) { return road.listKumpu[i]->transform.LocalPosition().x; }
};

// Fifty steps of 0.02 s make one second, hence one unit. The height must not change along the way.
TEST_F(ConveyorTest, BumpsTravelRightAtOneUnitPerSecondInTheirParentsSpace) {
    KumpuRoadScript& road = Road({0.0f, 10.0f});
    Step(50);
    EXPECT_NEAR(X(road, 0), 1.0f, 1e-4f);
    EXPECT_NEAR(X(road, 1), 11.0f, 1e-4f);
    EXPECT_FLOAT_EQ(road.listKumpu[0]->transform.LocalPosition().y, 0.5f);
}

// The bump at 29.99 moves to 30.01, past the end at 30, and is put back within the same step. It
// therefore reads exactly 0, not 0 plus a step.
TEST_F(ConveyorTest, BumpsPastTheEndStartAgainAtZeroButOneExactlyAtTheEndStays) {
    KumpuRoadScript& road = Road({31.0f, 29.99f, 10.0f});
    road.positionXEnd = 30.0f;
    Step();
    EXPECT_FLOAT_EQ(X(road, 0), 0.0f) << "started beyond the end";
    EXPECT_FLOAT_EQ(X(road, 1), 0.0f) << "moved past the end";

    KumpuRoadScript& exact = Road({10.0f});
    // The end is computed with the same float addition as the step, so both values match exactly
    // and the test shows that the comparison with the end is a strict one.
    exact.positionXEnd = 10.0f + engine::Time::kFixedDeltaTime;  // where one step takes it
    Step();
    EXPECT_FLOAT_EQ(X(exact, 0), exact.positionXEnd);
}

// --- Travelling bump ---

class TravellingBumpTest : public PropsFixture {
protected:
    // Position and rotation are set before the component is added, because the script remembers
    // its starting place and returns there.
    KumpuW8L4Script& Bump(engine::Vec2 at, float rotation) {
        engine::GameObject& o = scene().CreateObject("Bump");
        o.transform.SetPosition(at);
        o.transform.SetRotation(rotation);
        return *o.AddComponent<KumpuW8L4Script>();
    }
};

TEST_F(TravellingBumpTest, GlidesAlongItsOwnRightDirection) {
    // A quarter turn makes the object's own right point upwards, so one second of travel raises y
    // from 4 to 5 and leaves x at 3.
    KumpuW8L4Script& bump = Bump({3.0f, 4.0f}, 90.0f);
    Step(50);
    EXPECT_EQ(bump.positionStart, (engine::Vec2{3.0f, 4.0f}));
    EXPECT_NEAR(bump.transform().Position().x, 3.0f, 1e-4f);
    EXPECT_NEAR(bump.transform().Position().y, 5.0f, 1e-4f);
}

// limitDist is compared with the square of the distance. After the first step x is 0.02; the
// second takes it to 0.04, whose square 0.0016 is below the limit of 0.0026. The third reaches
// 0.06 and meets the limit exactly.
TEST_F(TravellingBumpTest, ReturnsToItsStartWhenTheSquaredDistanceReachesTheLimit) {
    KumpuW8L4Script& bump = Bump({0.0f, 0.0f}, 0.0f);
    Step();  // starts, and takes its first step
    const float next = bump.transform().Position().x + engine::Time::kFixedDeltaTime;
    bump.limitDist = next * next + 1e-3f;
    Step();
    EXPECT_FLOAT_EQ(bump.transform().Position().x, next) << "short of the limit it goes on";
    // Built by the same additions that the script makes, so the squared distance equals the limit
    // to the last bit.
    const float after = next + engine::Time::kFixedDeltaTime;
    bump.limitDist = after * after;
    Step();
    EXPECT_EQ(bump.transform().Position(), (engine::Vec2{0.0f, 0.0f})) << "exactly at the limit it starts over";
}

TEST_F(TravellingBumpTest, StartsOverAfterTwentyUnits) {
    KumpuW8L4Script& bump = Bump({-5.0f, 1.0f}, 0.0f);
    float farthest = 0.0f;
    // Twenty units take about 1000 steps. The remaining 100 or so carry the bump roughly 2 units
    // from its start again, which is under the 3 checked below.
    for (int i = 0; i < 1100; ++i) {
        Step();
        farthest = std::max(farthest, bump.transform().Position().x + 5.0f);
    }
    // The step that reaches the limit also puts the bump back, so the farthest position seen can
    // be one step short of 20, and the tolerance allows for that.
    EXPECT_NEAR(farthest, 20.0f, 0.03f);
    EXPECT_LT(bump.transform().Position().x + 5.0f, 3.0f) << "it went back to its start and on again";
}

// --- Sinking barrier ---

class BarrierTest : public PropsFixture {
protected:
    // The script sits on a manager object of its own and reaches the button and the barrier
    // through pointers, so both must be assigned before the first step.
    BarrierTest() {
        button = scene().CreateObject("Button").AddComponent<buttonScript>();
        barrierObject = &scene().CreateObject("Barrier");
        barrierObject->transform.SetLocalPosition({2.0f, -3.1f});
        auto* sinker = scene().CreateObject("BarrierManager").AddComponent<W8L5BarrierScript>();
        sinker->triggerScript = button;
        sinker->barrier = barrierObject;
    }
    float Y() const { return barrierObject->transform.LocalPosition().y; }
    buttonScript* button = nullptr;
    engine::GameObject* barrierObject = nullptr;
};

TEST_F(BarrierTest, StaysUpWhileTheButtonIsOff) {
    // At one unit per second these 20 steps would sink the barrier well past its floor, so an
    // unchanged height shows that it waits for the button.
    Step(20);
    EXPECT_FLOAT_EQ(Y(), -3.1f);
}

// From -3.1 the barrier goes down 0.02 a step and reaches -3.2 after five. Float rounding may
// leave the fifth just above the floor and cost a sixth, so the checks accept a stop anywhere
// within one step below it.
TEST_F(BarrierTest, SinksOneUnitPerSecondUntilAtOrBelowItsFloorAndStays) {
    button->isOn = true;
    Step();
    EXPECT_NEAR(Y(), -3.12f, 1e-5f);
    Step(20);
    EXPECT_LE(Y(), -3.2f);
    EXPECT_GT(Y(), -3.2f - engine::Time::kFixedDeltaTime - 1e-5f) << "it stops at the first step that gets there";
    const float sunk = Y();
    // The button is switched off only once the barrier is down, to check that the sunk state does
    // not depend on it any longer.
    button->isOn = false;
    Step(20);
    EXPECT_FLOAT_EQ(Y(), sunk) << "it never rises again";
    EXPECT_FLOAT_EQ(barrierObject->transform.LocalPosition().x, 2.0f);
}

}  // namespace
