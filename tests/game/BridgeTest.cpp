// Bridges: the decks that shuttle by themselves, the floor button and the bridge it opens, and
// the bridge build (bridge parts, their two outlines and the manager that moves the task on).
#include "engine/render/SpriteRenderer.h"
#include "game/props/BridgeLiftScript.h"
#include "game/props/BridgeManagerScript.h"
#include "game/props/BridgePart1OutlineScript.h"
#include "game/props/BridgePart2OutlineScript.h"
#include "game/props/BridgePartScript.h"
#include "game/props/BridgeSlidingScript.h"
#include "game/props/MotorShuttle.h"
#include "game/props/bridgeScript.h"
#include "game/props/buttonScript.h"
#include "tests/game/PropsFixture.h"
#include "tests/support/CaseNames.h"
#include "tests/support/LogCapture.h"

#include <array>
#include <optional>

using namespace game;
using propstest::PropsFixture;

namespace {

// --- The end-turning rule shared by the decks, the swing and the sliding road ---

struct TurnCase {
    // Names the row in the test output, so each label within a table has to be distinct.
    const char* label;
    float position;
    // Empty means that the rule gives no new speed and the motor is left as it is, which differs
    // from a speed of zero.
    std::optional<float> expected;
};
// GoogleTest finds this through the argument's namespace, so it has to stay beside TurnCase;
// without it a failing row would be printed as raw bytes.
void PrintTo(const TurnCase& c, std::ostream* os) { *os << c.label; }

class MotorShuttleTest : public ::testing::TestWithParam<TurnCase> {};

TEST_P(MotorShuttleTest, TurnsOnlyNearAnEnd) {
    const TurnCase& c = GetParam();
    // With limits 0 to 2 and speed 0.4, the rows put the turning points 0.1 inside each limit:
    // 1.91 lies beyond 1.9 and gives -0.4, 0.09 lies below 0.1 and gives 0.4.
    EXPECT_EQ(MotorShuttle::TurnSpeed(c.position, {0.0f, 2.0f}, 0.4f), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, MotorShuttleTest,
                         ::testing::Values(TurnCase{"exactly max minus margin is left alone", 2.0f - 0.1f, std::nullopt},
                                           TurnCase{"just beyond max minus margin turns back", 1.91f, -0.4f},
                                           TurnCase{"past the upper limit turns back", 2.5f, -0.4f},
                                           TurnCase{"exactly min plus margin is left alone", 0.0f + 0.1f, std::nullopt},
                                           TurnCase{"just below min plus margin goes forward", 0.09f, 0.4f},
                                           TurnCase{"below the lower limit goes forward", -1.0f, 0.4f},
                                           TurnCase{"between the ends is left alone", 1.0f, std::nullopt}),
                         testsupport::NameByLabel());

// --- Shuttling decks ---

class DeckTest : public PropsFixture {
protected:
    /// Runs `steps` physics steps and records every motor speed the deck was given.
    std::vector<float> SpeedsOver(engine::SliderJoint2D& slider, int steps) {
        // Entry 0 is the speed before the first step, so the first speed the deck sets by itself
        // is entry 1.
        std::vector<float> speeds{slider.motor().motorSpeed};
        for (int i = 0; i < steps; ++i) {
            Step();
            // Only changes are kept: a hundred steps at one speed leave a single entry. The motor
            // is sampled after each step, so a speed set and replaced within one step would not
            // show.
            if (slider.motor().motorSpeed != speeds.back()) speeds.push_back(slider.motor().motorSpeed);
        }
        return speeds;
    }
};

TEST_F(DeckTest, LiftDeckShuttlesBetweenItsEndsAtItsSpeed) {
    Level(1, 1);
    engine::GameObject& o = Sleeper("Deck");
    engine::SliderJoint2D& slider = Slider(o, {0.0f, 1.0f}, 0.0f);
    auto* deck = o.AddComponent<BridgeLiftScript>();
    o.SetActive(true);
    EXPECT_EQ(deck->slider, &slider);
    EXPECT_FLOAT_EQ(deck->Speed, 0.4f);

    // It starts at its lower end: sent up, then down, then up again over two round trips.
    float lowest = 1.0f, highest = 0.0f, midSpeed = 0.0f;
    // Recorded as in SpeedsOver, but inline, because the same loop also has to follow the
    // position.
    std::vector<float> speeds{slider.motor().motorSpeed};
    for (int i = 0; i < 500; ++i) {
        Step();
        const float t = slider.jointTranslation();
        lowest = std::min(lowest, t);
        highest = std::max(highest, t);
        // Sampled only in the middle fifth of the travel, away from the turns, where the deck
        // should have reached its motor speed. If it never got there, midSpeed would stay 0 and
        // the check below would fail.
        if (t > 0.4f && t < 0.6f) midSpeed = std::abs(slider.jointSpeed());
        if (slider.motor().motorSpeed != speeds.back()) speeds.push_back(slider.motor().motorSpeed);
    }
    // Has to be fatal: the next line takes begin() + 5, which is undefined on a shorter list.
    ASSERT_GE(speeds.size(), 5u);
    // The leading 0.0 is the motor before the first step. The deck then rests at its lower end,
    // inside the margin, and so is sent up without any outside push.
    EXPECT_EQ(std::vector<float>(speeds.begin(), speeds.begin() + 5), (std::vector<float>{0.0f, 0.4f, -0.4f, 0.4f, -0.4f}));
    EXPECT_GT(highest, 0.9f);
    EXPECT_LT(lowest, 0.1f);
    EXPECT_NEAR(midSpeed, 0.4f, 0.01f);
}

TEST_F(DeckTest, DeckWhoseMotorStartsStillBetweenTheEndsStaysStill) {
    Level(1, 1);
    engine::GameObject& o = Sleeper("Deck");
    // At translation 0 between -1 and 1 the deck is far from both margins, so the turning rule
    // never gives a speed and the motor keeps its 0. A deck has to start near an end, or already
    // moving, to shuttle.
    engine::SliderJoint2D& slider = Slider(o, {-1.0f, 1.0f}, 0.0f);
    o.AddComponent<BridgeLiftScript>();
    o.SetActive(true);
    EXPECT_EQ(SpeedsOver(slider, 100), std::vector<float>{0.0f});
    EXPECT_NEAR(slider.jointTranslation(), 0.0f, 1e-4f);
}

struct LevelSpeedCase {
    const char* label;
    int world, level;
    float speed;
};
void PrintTo(const LevelSpeedCase& c, std::ostream* os) { *os << c.label; }

// DeckTest already brings in the GoogleTest base class, so the parameter comes from
// WithParamInterface; TestWithParam would bring in that base a second time.
class SlidingDeckTest : public DeckTest, public ::testing::WithParamInterface<LevelSpeedCase> {};

TEST_P(SlidingDeckTest, ShuttlesAtTheSpeedOfItsLevel) {
    const LevelSpeedCase& c = GetParam();
    Level(c.world, c.level);
    engine::GameObject& o = Sleeper("Deck");
    engine::SliderJoint2D& slider = Slider(o, {0.0f, 0.5f}, 0.0f);
    auto* deck = o.AddComponent<BridgeSlidingScript>();
    o.SetActive(true);
    const std::vector<float> speeds = SpeedsOver(slider, 150);
    EXPECT_FLOAT_EQ(deck->Speed, c.speed);
    // Fatal, because the checks below index entries 1 and 2: the first speed away from the lower
    // end, then the first turn back.
    ASSERT_GE(speeds.size(), 3u);
    EXPECT_FLOAT_EQ(speeds[1], c.speed);
    EXPECT_FLOAT_EQ(speeds[2], -c.speed);
}

// The last row shares its world with one slow row and its level with the other. A rule that looked
// at world 7 alone or level 11 alone would give 1.0 there instead of 1.5.
INSTANTIATE_TEST_SUITE_P(Table, SlidingDeckTest,
                         ::testing::Values(LevelSpeedCase{"usual speed", 2, 3, 1.5f},
                                           LevelSpeedCase{"world 7 level 8", 7, 8, 1.0f},
                                           LevelSpeedCase{"world 4 level 11", 4, 11, 1.0f},
                                           LevelSpeedCase{"world 7 other level", 7, 11, 1.5f}),
                         testsupport::NameByLabel());

// --- Floor button and the bridge it opens ---

class FloorButtonTest : public PropsFixture {
protected:
    /// A plate on a slider pointing down, held up by a weak motor: a weight pushes it down.
    buttonScript& Plate() {
        // The plate is put together while inactive and switched on last, so the button already has
        // its slider when it wakes.
        engine::GameObject& plate = Sleeper("Plate", {0.0f, 1.0f});
        plate.AddComponent<engine::Rigidbody2D>();
        plate.AddComponent<engine::BoxCollider2D>()->setSize({2.0f, 0.2f});
        auto* slider = plate.AddComponent<engine::SliderJoint2D>();
        // Turns the slider's axis downwards, so a growing translation means a sinking plate.
        slider->setAngle(-90.0f);
        slider->setAutoConfigureConnectedAnchor(true);
        slider->setUseMotor(true);
        // Negative along a downward axis, so the motor presses the plate up against its limit at
        // 0. It has to stay weak enough for the weight of mass 100 to overcome it.
        slider->setMotor({-0.5f, 150.0f});
        slider->setUseLimits(true);
        slider->setLimits({0.0f, 0.3f});
        auto* button = plate.AddComponent<buttonScript>();
        button->slider = slider;
        plate.SetActive(true);
        return *button;
    }
    engine::GameObject& Weight(float mass) {
        engine::GameObject& box = scene().CreateObject("Weight");
        // The box is 1 high, so its underside starts at 1.2. The plate's top is at 1.0 + 0.1 =
        // 1.1, which leaves a drop of 0.1 and no overlap at the start.
        box.transform.SetPosition({0.0f, 1.7f});
        auto* rb = box.AddComponent<engine::Rigidbody2D>();
        box.AddComponent<engine::BoxCollider2D>()->setSize({1.0f, 1.0f});
        rb->setMass(mass);
        return box;
    }
};

TEST_F(FloorButtonTest, PlateHeldUpByItsMotorStaysOff) {
    Level(8, 5);
    buttonScript& button = Plate();
    // Long enough for a plate that sags under its own weight to show; the motor alone has to keep
    // the button from tripping.
    Step(100);
    EXPECT_FALSE(button.isOn);
}

TEST_F(FloorButtonTest, WeightPushesThePlateDownAndTheButtonLatchesOn) {
    Level(8, 5);
    buttonScript& button = Plate();
    engine::GameObject& weight = Weight(100.0f);
    Step(100);
    EXPECT_TRUE(button.isOn);
    engine::GameObject::Destroy(weight);
    Step(100);
    // A small translation is a raised plate, as the axis points down: below 0.1 of the 0.3 travel.
    // This proves that the button is no longer pressed, so the next check really tests the latch.
    EXPECT_LT(button.slider->jointTranslation(), 0.1f) << "the plate comes back up";
    EXPECT_TRUE(button.isOn) << "but the button stays on";
}

TEST_F(FloorButtonTest, BridgeRunsItsMotorOnlyOnceItsButtonIsOn) {
    Level(8, 5);
    buttonScript& button = Plate();
    engine::GameObject& o = Sleeper("Bridge", {5.0f, 0.0f});
    engine::SliderJoint2D& slider = Slider(o, {0.0f, 3.0f}, 1.0f);
    // The slider already carries its speed of 1.0, but with the motor off nothing drives it. The
    // script is expected to switch the motor on and leave that speed alone, as the last check
    // confirms.
    slider.setUseMotor(false);
    auto* bridge = o.AddComponent<bridgeScript>();
    bridge->slider = &slider;
    bridge->triggerScript = &button;
    o.SetActive(true);
    // First half of the test: with nothing on the plate the bridge must not move. Without it, a
    // motor that ran from the start would also pass the later checks.
    Step(50);
    EXPECT_FALSE(slider.useMotor());
    EXPECT_NEAR(slider.jointTranslation(), 0.0f, 1e-3f);

    Weight(100.0f);
    Step(50);
    // Fatal, since everything after it depends on the button having tripped.
    ASSERT_TRUE(button.isOn);
    EXPECT_TRUE(slider.useMotor());
    // The travel of 3.0 at speed 1.0 takes about three seconds, so the bridge needs these further
    // steps to reach its end.
    Step(150);
    EXPECT_NEAR(slider.jointTranslation(), 3.0f, 0.05f) << "the scene's speed carries it to its end";
    EXPECT_FLOAT_EQ(slider.motor().motorSpeed, 1.0f);
}

TEST_F(FloorButtonTest, BridgeWithoutItsButtonSaysSoAndStaysShut) {
    Level(8, 5);
    engine::GameObject& o = Sleeper("Bridge");
    engine::SliderJoint2D& slider = Slider(o, {0.0f, 3.0f}, 1.0f);
    slider.setUseMotor(false);
    // Only the slider is wired; triggerScript is left unset on purpose.
    o.AddComponent<bridgeScript>()->slider = &slider;
    // Started before the object is switched on, so that a complaint made while it wakes is caught
    // as well.
    testsupport::LogCapture log;
    o.SetActive(true);
    Step(10);
    EXPECT_TRUE(log.Contains("bridgeScript: Bridge lacks its slider or its button"));
    EXPECT_FALSE(slider.useMotor());
}

// --- The bridge build ---

constexpr const char* kGreen = "BridgeOutlineGreen";
constexpr const char* kOriginal = "BridgeOutline";

// Holds plain pointers to objects that live in the scene. corners[i] is the collider on the object
// that the script knows as Collider(i + 1), so index 2 means Collider3.
struct Part {
    BridgePartScript* script = nullptr;
    std::array<engine::Collider2D*, 4> corners{};
};

class BridgeBuildTest : public PropsFixture {
protected:
    // The order matters. The level comes first because the scripts behave differently from level
    // to level; the parts come before the outlines because MakeOutline copies their script
    // pointers at once; the manager comes last because it refers to all four.
    void Build(int world, int level) {
        Level(world, level);
        part1 = MakePart("BridgePart1");
        part2 = MakePart("BridgePart2");
        outline1 = MakeOutline<BridgePart1OutlineScript>("Outline1");
        outline2 = MakeOutline<BridgePart2OutlineScript>("Outline2");
        engine::GameObject& m = Sleeper("BridgeManager");
        manager = m.AddComponent<BridgeManagerScript>();
        manager->ScriptForBridgePart1 = part1.script;
        manager->ScriptForBridgePart2 = part2.script;
        manager->ScriptForBridgePart1Outline = outline1;
        manager->ScriptForBridgePart2Outline = outline2;
        m.SetActive(true);
        // Lets the newly woken scripts run once before a test reports any corner.
        Frame();
    }
    Part MakePart(const std::string& name) {
        engine::GameObject& o = Sleeper(name);
        Part part;
        part.script = o.AddComponent<BridgePartScript>();
        // Addresses of the four separately named fields, so that the loop can fill them by index
        // and keep corners in the same order.
        engine::GameObject** fields[] = {&part.script->Collider1, &part.script->Collider2, &part.script->Collider3,
                                         &part.script->Collider4};
        for (int i = 0; i < 4; ++i) {
            engine::GameObject& corner = scene().CreateObject("Collider" + std::to_string(i + 1), &o);
            part.corners[i] = corner.AddComponent<engine::BoxCollider2D>();
            *fields[i] = &corner;
        }
        o.SetActive(true);
        return part;
    }
    // Both outline types take the same wiring. The part pointers are copied as they stand now, so
    // a part not made yet is passed on as null, which the tests for missing parts rely on.
    template <class Outline>
    Outline* MakeOutline(const std::string& name) {
        engine::GameObject& o = Sleeper(name);
        // Kept in the order of creation: after Build, index 0 belongs to outline1 and index 1 to
        // outline2.
        renderers.push_back(o.AddComponent<engine::SpriteRenderer>());
        // Differs from both sprites the outline can set, so a test can tell an outline that chose
        // its original picture from one that never touched it.
        renderers.back()->sprite = "AsDrawn";
        auto* outline = o.AddComponent<Outline>();
        outline->ScriptForBridgePart1 = part1.script;
        outline->ScriptForBridgePart2 = part2.script;
        outline->SpriteGreen = kGreen;
        outline->SpriteOriginal = kOriginal;
        o.SetActive(true);
        return outline;
    }
    /// Reports corners of a part as staying in (or leaving) an outline, then runs a frame.
    void Corners(BridgeOutlineScript& outline, Part& part, std::vector<int> indices, bool inside) {
        // Calls the trigger handlers directly instead of moving bodies, so a test decides exactly
        // which corners are in. No physics overlap backs these calls up: a corner counts as inside
        // only because it was reported.
        for (int i : indices) {
            if (inside)
                outline.OnTriggerStay2D(*part.corners[i]);
            else
                outline.OnTriggerExit2D(*part.corners[i]);
        }
        Frame();
    }
    // A frame of zero length runs the scripts' updates without letting game time pass.
    void Frame() { engine.Frame(0.0f); }
    const std::string& Sprite(const BridgeOutlineScript& outline) const {
        return outline.gameObject().GetComponent<engine::SpriteRenderer>()->sprite;
    }
    // Cast to int so that the checks compare it with plain int literals without mixing signedness.
    int Prompts() const { return static_cast<int>(hud->prompts.size()); }

    Part part1, part2;
    BridgePart1OutlineScript* outline1 = nullptr;
    BridgePart2OutlineScript* outline2 = nullptr;
    BridgeManagerScript* manager = nullptr;
    std::vector<engine::SpriteRenderer*> renderers;
};

const std::vector<int> kAll{0, 1, 2, 3};

TEST_F(BridgeBuildTest, PartsStartWithTheirPerOutlineListsFromTheirFlags) {
    Level(3, 7);
    engine::GameObject& o = Sleeper("Part");
    auto* part = o.AddComponent<BridgePartScript>();
    // Set before activation, because the lists are filled from these flags when the part wakes.
    // The flag for Collider2 ends up at index 1, the one for Collider4 at index 3.
    part->Collider2IsInsideBridgeOutline1 = true;
    part->Collider4IsInsideBridgeOutline2 = true;
    o.SetActive(true);
    EXPECT_EQ(part->ListOfInsideBridgeOutline1Booleans, (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(part->ListOfInsideBridgeOutline2Booleans, (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(part->ListOfCarIdsWhereCornersAreInside, (std::vector<int>(4, BaseItemScript::kNoCar)))
        << "the item's own set-up ran first";
}

TEST_F(BridgeBuildTest, World3Level7OutlineTurnsGreenOnTheFourthCornerAndStaysGreen) {
    Build(3, 7);
    // One corner short of complete: three marks are recorded but must change neither the picture
    // nor the flag, so the change below is due to the fourth corner alone.
    Corners(*outline1, part1, {0, 1, 2}, true);
    EXPECT_EQ(Sprite(*outline1), kOriginal);
    EXPECT_FALSE(outline1->BridgePart1IsInPlace);
    EXPECT_EQ(part1.script->ListOfInsideBridgeOutline1Booleans, (std::vector<bool>{true, true, true, false}));
    EXPECT_EQ(part1.script->ListOfTriggerBooleans, (std::vector<bool>{true, true, true, false}));
    EXPECT_FLOAT_EQ(renderers[0]->color.a, 0.5f);

    Corners(*outline1, part1, {3}, true);
    EXPECT_EQ(Sprite(*outline1), kGreen);
    EXPECT_TRUE(outline1->BridgePart1IsInPlace);

    // Taking the corners out still clears the part's own list. Only the outline's picture and flag
    // latch, so the two can disagree from here on.
    Corners(*outline1, part1, kAll, false);
    EXPECT_EQ(part1.script->ListOfInsideBridgeOutline1Booleans, std::vector<bool>(4, false));
    EXPECT_EQ(Sprite(*outline1), kGreen) << "in world 3 level 7 the outline latches";
    EXPECT_TRUE(outline1->BridgePart1IsInPlace);
}

TEST_F(BridgeBuildTest, World3Level7OutlineWatchesOnlyPartOne) {
    Build(3, 7);
    // All four corners of the wrong part are reported, so only the choice of part can keep the
    // outline from turning green.
    Corners(*outline1, part2, kAll, true);
    EXPECT_EQ(part2.script->ListOfInsideBridgeOutline1Booleans, std::vector<bool>(4, false));
    EXPECT_FALSE(outline1->BridgePart2IsInPlace);
    EXPECT_EQ(Sprite(*outline1), kOriginal);
}

TEST_F(BridgeBuildTest, World3Level7ManagerShowsTheStonesTextOnce) {
    Build(3, 7);
    Corners(*outline1, part1, kAll, true);
    // Corners has already run one frame. Another lets the manager see a flag that the outline may
    // have set later in that same frame, and would expose a second prompt.
    Frame();
    // Fatal, because prompts[0] is read next.
    ASSERT_EQ(Prompts(), 1);
    EXPECT_EQ(hud->prompts[0].text, "把石头装上卡车。如果需要，请按下红色按钮让其他车辆让路。");
    EXPECT_TRUE(hud->prompts[0].pointAtDestroyButton);
    EXPECT_TRUE(manager->finished);
}

TEST_F(BridgeBuildTest, World1Level6OutlineFollowsThePartsOutAndIn) {
    Build(1, 6);
    Corners(*outline1, part1, kAll, true);
    EXPECT_TRUE(outline1->BridgePart1IsInPlace);
    EXPECT_EQ(Sprite(*outline1), kGreen);
    // A single corner, Collider3, is enough to undo the placement at this level, whereas at world
    // 3 level 7 even all four leaving change nothing.
    Corners(*outline1, part1, {2}, false);
    EXPECT_FALSE(outline1->BridgePart1IsInPlace) << "lifting part 1 out clears the flag";
    EXPECT_EQ(Sprite(*outline1), kOriginal);
}

TEST_F(BridgeBuildTest, World1Level6OutlineTakesEitherPart) {
    Build(1, 6);
    // Part 2 goes into outline 1 first, and part 1 into outline 2 below. Each outline has a flag
    // per part, so the manager can tell a swapped pair from a fitting one although both outlines
    // are green.
    Corners(*outline1, part2, kAll, true);
    EXPECT_FALSE(outline1->BridgePart1IsInPlace);
    EXPECT_TRUE(outline1->BridgePart2IsInPlace);
    EXPECT_EQ(Sprite(*outline1), kGreen);
    Corners(*outline2, part1, kAll, true);
    EXPECT_TRUE(outline2->BridgePart1IsInPlace);
    EXPECT_EQ(Sprite(*outline2), kGreen);
    Frame();
    EXPECT_EQ(Prompts(), 0) << "swapped parts turn both outlines green but do not fit";
}

TEST_F(BridgeBuildTest, World1Level6ManagerShowsTheDriveTextOnceThroughPhase1) {
    Build(1, 6);
    Corners(*outline1, part1, kAll, true);
    EXPECT_EQ(Prompts(), 0) << "one part is not the bridge";
    Corners(*outline2, part2, kAll, true);
    Frame();
    ASSERT_EQ(Prompts(), 1);
    EXPECT_EQ(hud->prompts[0].text, "驾驶卡车到达目的地。如果需要，请按下红色按钮让其他车辆让路。");
    EXPECT_TRUE(hud->prompts[0].pointAtDestroyButton);
    EXPECT_TRUE(scene().Find("LapTimeManager")->GetComponent<LapTimeManagerScript>()->Phase1);
    // Unlike at world 3 level 7, finished is still false once the text has been shown, so it
    // cannot serve here as a sign that the prompt is done.
    EXPECT_FALSE(manager->finished);

    // Completes the bridge a second time. The manager gets the same change from incomplete to
    // complete as before, so only its own memory of the first prompt keeps the count at 1.
    Corners(*outline2, part2, kAll, false);
    Corners(*outline2, part2, kAll, true);
    Frame();
    EXPECT_EQ(Prompts(), 1) << "moved out and back in, the text is not shown again";
}

TEST_F(BridgeBuildTest, SecondOutlineWorksInLevel6OfAnyWorld) {
    // A level 6 outside world 1, where the outlines' conditions part: the second works, the first
    // does not. The bridge can then never count as complete, hence no prompt.
    Build(5, 6);
    Corners(*outline2, part2, kAll, true);
    EXPECT_TRUE(outline2->BridgePart2IsInPlace);
    Corners(*outline1, part1, kAll, true);
    EXPECT_FALSE(outline1->BridgePart1IsInPlace) << "the first outline works in world 1 level 6 only";
    Frame();
    EXPECT_EQ(Prompts(), 0);
}

TEST_F(BridgeBuildTest, OutlinesInOtherLevelsMarkNothingAndKeepTheirPicture) {
    Build(2, 3);
    Corners(*outline1, part1, kAll, true);
    // Part 1 is reported to both outlines, so its list would show a mark made by either of them.
    Corners(*outline2, part1, kAll, true);
    EXPECT_EQ(part1.script->ListOfTriggerBooleans, std::vector<bool>(4, false));
    EXPECT_EQ(Sprite(*outline1), "AsDrawn");
    EXPECT_EQ(Sprite(*outline2), "AsDrawn");
    EXPECT_FALSE(outline1->BridgePart1IsInPlace);
}

TEST_F(BridgeBuildTest, OutlineNeedsOnlyThePartsItWatchesInItsLevel) {
    Level(3, 7);
    // Set up by hand instead of through Build, which would make both parts. part2.script stays
    // null and is copied into the outline that way.
    part1 = MakePart("BridgePart1");
    testsupport::LogCapture log;
    outline1 = MakeOutline<BridgePart1OutlineScript>("Outline1");
    EXPECT_FALSE(log.Contains("lacks a bridge part")) << "in world 3 level 7 it watches part 1 only";
}

TEST_F(BridgeBuildTest, OutlineMissingAPartItWatchesSaysSoAndStillTakesTheOther) {
    Level(1, 6);
    part1 = MakePart("BridgePart1");
    testsupport::LogCapture log;
    outline1 = MakeOutline<BridgePart1OutlineScript>("Outline1");
    // Checked before any corner is reported: the missing part is noticed as the outline wakes, and
    // only one message is written for it.
    EXPECT_EQ(log.Count("BridgeOutlineScript: Outline1 lacks a bridge part it watches"), 1);
    // The outline still holds a null pointer for part 2 here, so this also shows that handling
    // part 1 does not go through it.
    Corners(*outline1, part1, kAll, true);
    EXPECT_TRUE(outline1->BridgePart1IsInPlace);
}

}  // namespace
