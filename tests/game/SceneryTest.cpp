// Scenery: hint arrows that bob, clouds that drift, the draw-order components, and the wave
// lines with their colliders.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Animator.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/core/ComponentRegistry.h"
#include "game/props/CloudScript.h"
#include "game/props/DrawOrderScript.h"
#include "game/props/HintArrowScript.h"
#include "game/props/LineWave.h"
#include "game/props/LineWaveCollider.h"
#include "game/props/RegisterPropsComponents.h"
#include "tests/support/CaseNames.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <type_traits>

using namespace game;

namespace {

// Runs the scenery components inside a real engine and checks what they leave behind after a given
// number of frames. A test builds objects in the active scene, sets their fields, often while the
// object is still inactive, then steps the engine and reads transforms, animator state, draw
// orders or wave points. Components with several scene names are made through the registry, the
// way a scene would make them. The wave tests extend the fixture with a helper that also keeps the
// line renderer of the wave made last.
class SceneryTest : public ::testing::Test {
protected:
    // The registration runs again for each test in the same process, so it has to bear being
    // repeated. It comes before any test body because Add finds components only by their
    // registered names.
    SceneryTest() {
        engine.AddSystem(std::make_unique<engine::PhysicsWorld>());
        RegisterPropsComponents();
    }
    /// A component made as a scene names it.
    static engine::Component& Add(engine::GameObject& o, const std::string& typeName) {
        // The lookup by name matters where one class serves a scene name of its own: "ObscureMe"
        // yields a DrawOrderScript, and adding that class directly would not say which name, and
        // so which draw order, is meant.
        const engine::ComponentType* type = engine::ComponentRegistry::Instance().Find(typeName);
        EXPECT_NE(type, nullptr) << typeName;
        return *o.AddComponent(type->Create());
    }
    engine::Scene& scene() { return engine.ActiveScene(); }
    // Simulated time is n times dt, independent of the real clock: 30 frames at the default step
    // are half a second.
    void Frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) engine.Frame(dt);
    }
    // The object starts inactive so that components can be added and configured before they run.
    // The caller has to activate it afterwards.
    engine::GameObject& Sleeper(const std::string& name, engine::GameObject* parent = nullptr) {
        engine::GameObject& o = scene().CreateObject(name, parent);
        o.SetActive(false);
        return o;
    }
    engine::Engine engine;
};

// --- Hint arrows ---

struct ArrowCase {
    const char* label;
    bool vertical;
    float at;              // local x (sideways arrow) or y (vertical arrow)
    bool startValue;       // the controller's "isActive" before the frame
    bool expected;
};
void PrintTo(const ArrowCase& c, std::ostream* os) { *os << c.label; }

class ArrowTest : public SceneryTest, public ::testing::WithParamInterface<ArrowCase> {};

// The arrow is placed by hand and gets no clips, so one frame shows the decision for exactly that
// position. The sideways arrow goes by its local x, the vertical one by its local y.
TEST_P(ArrowTest, FlipsTheAnimatorOnlyAtTheEndsOfItsMovement) {
    const ArrowCase& c = GetParam();
    engine::GameObject& o = Sleeper("Arrow");
    o.transform.SetLocalPosition(c.vertical ? engine::Vec2{0.0f, c.at} : engine::Vec2{c.at, 0.0f});
    auto* animator = o.AddComponent<engine::Animator>();
    // Seeding the flag lets a row tell "keeps" from "turns": the same position is tried with the
    // flag on and off.
    animator->value = c.startValue;
    Add(o, c.vertical ? "ArrowUpDownScript" : "ArrowLeftRightScript");
    o.SetActive(true);
    Frames(1);
    EXPECT_EQ(animator->GetBool("isActive"), c.expected);
}

// Each arrow has two thresholds, 0 and 2 sideways, 5 and 6 vertically. At or past an end the flag
// is set or cleared; strictly between them it keeps its value, which is what lets the arrow finish
// a trip instead of turning midway.
INSTANTIATE_TEST_SUITE_P(
    Table, ArrowTest,
    ::testing::Values(ArrowCase{"sideways at 2 turns on", false, 2.0f, false, true},
                      ArrowCase{"sideways at 0 turns off", false, 0.0f, true, false},
                      ArrowCase{"sideways at 1 keeps off", false, 1.0f, false, false},
                      ArrowCase{"sideways at 1 keeps on", false, 1.0f, true, true},
                      ArrowCase{"sideways below 0 turns off", false, -0.5f, true, false},
                      ArrowCase{"vertical at 6 turns on", true, 6.0f, false, true},
                      ArrowCase{"vertical at 5 turns off", true, 5.0f, true, false},
                      ArrowCase{"vertical at 5.5 keeps on", true, 5.5f, true, true},
                      ArrowCase{"vertical at 5.5 keeps off", true, 5.5f, false, false}),
    testsupport::NameByLabel());

TEST_F(SceneryTest, ArrowWithItsClipsBobsBackAndForth) {
    engine::GameObject& o = Sleeper("Arrow");
    auto* animator = o.AddComponent<engine::Animator>();
    // Off: from 0 out to 2 in a second; on: back again. Neither loops: the arrow sends it back.
    animator->offTimes = animator->onTimes = {0.0f, 1.0f};
    animator->offPositions = {{0.0f, 0.0f}, {2.0f, 0.0f}};
    animator->onPositions = {{2.0f, 0.0f}, {0.0f, 0.0f}};
    animator->offLoop = animator->onLoop = false;
    Add(o, "ArrowLeftRightScript");
    o.SetActive(true);
    int flips = 0;
    bool last = animator->value;
    // 300 frames of a sixtieth are five seconds, and one way takes a second, so about five flips
    // fit. Asking for four leaves room for the frames in which a turn is noticed.
    for (int i = 0; i < 300; ++i) {
        Frames(1);
        if (animator->value != last) ++flips, last = animator->value;
        EXPECT_GE(o.transform.LocalPosition().x, -1e-4f);
        EXPECT_LE(o.transform.LocalPosition().x, 2.0f + 1e-4f);
    }
    EXPECT_GE(flips, 4) << "five seconds hold two round trips";
}

TEST_F(SceneryTest, ArrowWithoutAnAnimatorSaysSo) {
    // The capture has to exist before the frame that logs. The message carries both the scene name
    // of the component and the name of its object, so a faulty scene can be traced.
    testsupport::LogCapture log;
    Add(scene().CreateObject("Arrow"), "ArrowUpDownScript");
    Frames(1);
    EXPECT_TRUE(log.Contains("ArrowUpDownScript: Arrow has no Animator"));
}

// --- Clouds ---

TEST_F(SceneryTest, CloudDriftsLeftByAHundredthEveryPhysicsStepWithoutEnd) {
    engine::GameObject& cloud = scene().CreateObject("Cloud");
    cloud.transform.SetPosition({5.0f, 12.0f});
    cloud.AddComponent<CloudScript>();
    // With a frame as long as the fixed step, each frame amounts to one physics step: 100 steps of
    // 0.01 take x from 5 to 4.
    Frames(100, engine::Time::kFixedDeltaTime);
    EXPECT_NEAR(cloud.transform.Position().x, 4.0f, 1e-4f);
    EXPECT_FLOAT_EQ(cloud.transform.Position().y, 12.0f);
    // Another 10000 steps move it 100 units further, from 4 to -96. The tolerance is wider here
    // because the rounding of that many small float steps adds up.
    Frames(10000, engine::Time::kFixedDeltaTime);
    EXPECT_NEAR(cloud.transform.Position().x, -96.0f, 0.01f) << "it is never moved back";
}

// --- Draw order ---

TEST_F(SceneryTest, DrawOrderComponentsSetEveryRendererOfTheirObjectAndNoOther) {
    // The three objects form a chain, Background over Hills over Sleeping, so one component on the
    // top has to reach a child, an inactive grandchild and a renderer of another type.
    engine::GameObject& background = scene().CreateObject("Background");
    auto* sky = background.AddComponent<engine::SpriteRenderer>();
    engine::GameObject& hills = scene().CreateObject("Hills", &background);
    auto* hillSprite = hills.AddComponent<engine::SpriteRenderer>();
    engine::GameObject& sleeping = scene().CreateObject("Sleeping", &hills);
    sleeping.SetActive(false);
    auto* line = sleeping.AddComponent<engine::LineRenderer>();
    engine::GameObject& masked = scene().CreateObject("Masked");
    auto* maskedSprite = masked.AddComponent<engine::SpriteRenderer>();
    engine::GameObject& cover = scene().CreateObject("Cover");
    auto* coverSprite = cover.AddComponent<engine::SpriteRenderer>();
    // The truck stands outside every marked hierarchy and serves as the control: its renderer must
    // keep the default order.
    auto* other = scene().CreateObject("Truck").AddComponent<engine::SpriteRenderer>();
    Add(background, "BackgroundScript");
    Add(masked, "RenderBeforeMaskScript");
    Add(cover, "ObscureMe");
    Frames(1);
    EXPECT_EQ(sky->drawOrder, 2000);
    EXPECT_EQ(hillSprite->drawOrder, 2000);
    EXPECT_EQ(line->drawOrder, 2000) << "inactive children too";
    EXPECT_EQ(maskedSprite->drawOrder, 2000);
    EXPECT_EQ(coverSprite->drawOrder, 2002);
    EXPECT_EQ(other->drawOrder, engine::Renderer::kDefaultDrawOrder);
    EXPECT_EQ(cover.GetComponent<DrawOrderScript>()->Type()->Name(), "ObscureMe") << "it keeps its scene name";
}

// --- Wave lines ---

class WaveTest : public SceneryTest {
protected:
    // The type_identity_t wrapper keeps the parameter out of template deduction, so Wave comes
    // from the explicit argument or the default and a plain lambda can convert to the
    // std::function. The setter runs while the object is inactive, so the wave first runs with its
    // final fields.
    template <class Wave = LineWave>
    Wave& MakeWave(const std::type_identity_t<std::function<void(Wave&)>>& set = {}) {
        engine::GameObject& o = Sleeper("Wave");
        // Away from the origin, local and world coordinates differ, so mixing them up shows in the
        // results.
        o.transform.SetPosition({1.0f, 2.0f});
        line = o.AddComponent<engine::LineRenderer>();
        auto* wave = o.AddComponent<Wave>();
        if (set) set(*wave);
        o.SetActive(true);
        return *wave;
    }
    // Null until MakeWave runs, and overwritten by each call: after two waves it belongs to the
    // second. The engine's object owns the renderer.
    engine::LineRenderer* line = nullptr;
};

// The step is lengh / size, here 4 / 8 = 0.5, so the eight points run from 0 to 3.5 and the last
// one stops a step short of the full length. The line starts at local x 0 although the object
// stands at x 1.
TEST_F(WaveTest, DrawsItsPointsInItsOwnSpace) {
    LineWave& wave = MakeWave<>([](LineWave& w) {
        w.size = 8;
        w.lengh = 4.0f;
        w.traceWidth = 0.5f;
        w.traceMaterial = engine::Color{0.0f, 0.0f, 1.0f, 1.0f};
    });
    Frames(1);
    EXPECT_FALSE(line->useWorldSpace);
    EXPECT_FLOAT_EQ(line->width, 0.5f);
    EXPECT_EQ(line->color, (engine::Color{0.0f, 0.0f, 1.0f, 1.0f}));
    ASSERT_EQ(line->PositionCount(), 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_FLOAT_EQ(line->positions[i].x, 0.5f * i) << "x steps by lengh / size";
        EXPECT_FLOAT_EQ(line->positions[i].y, wave.Points()[i].y);
    }
}

// Point 0 at -5 is half the default length of 10 to the left. The step is 0.1, so point 50 lands
// on x 0. Warp is off to leave the amplitude unscaled, and the absolute value accepts a crest on
// either side.
TEST_F(WaveTest, CentredWaveHasItsCrestAtTheMiddleAndMiddleOriginCentresTheLine) {
    LineWave& wave = MakeWave<>([](LineWave& w) {
        w.size = 100;
        w.warp = false;
        w.origin = WaveOrigin::Middle;
    });
    Frames(1);
    EXPECT_NEAR(std::abs(wave.Points()[50].y), 1.0f, 1e-5f) << "a crest, not a node, at the centre";
    EXPECT_NEAR(wave.Points()[50].x, 0.0f, 1e-5f);
    EXPECT_NEAR(wave.Points()[0].x, -5.0f, 1e-5f);
}

// Warp is on by default and scales the amplitude along the line: full at point 50, close to
// nothing at point 99. The last point is only held below 0.1, a twentieth of the amplitude, as it
// need not be exactly zero.
TEST_F(WaveTest, PinchedWaveIsFlatAtItsLastPointAndFullInTheMiddle) {
    LineWave& wave = MakeWave<>([](LineWave& w) {
        w.size = 100;
        w.amp = 2.0f;
    });
    Frames(1);
    EXPECT_NEAR(std::abs(wave.Points()[50].y), 2.0f, 1e-4f);
    EXPECT_LT(std::abs(wave.Points()[99].y), 0.1f);
}

// The corrected size is written back to the component, so later reads of the field agree with the
// points that were really made.
TEST_F(WaveTest, TooFewPointsAreRaisedToTwo) {
    LineWave& wave = MakeWave<>([](LineWave& w) { w.size = 1; });
    Frames(1);
    EXPECT_EQ(wave.size, 2);
    EXPECT_EQ(line->PositionCount(), 2);
}

// Both waves run through the same frame, so their phases match and any difference in y could only
// come from the extra pinch. The negative value is also replaced by 0 in the field itself.
TEST_F(WaveTest, NegativeExtraPinchBehavesAsNone) {
    LineWave& plain = MakeWave<>([](LineWave& w) { w.size = 50; });
    LineWave& negative = MakeWave<>([](LineWave& w) {
        w.size = 50;
        w.warpRandom = -1.0f;
    });
    Frames(1);
    EXPECT_FLOAT_EQ(negative.warpRandom, 0.0f);
    for (int i = 0; i < 50; ++i) EXPECT_FLOAT_EQ(negative.Points()[i].y, plain.Points()[i].y) << i;
}

// The first point takes over both coordinates of the second, so with a step of 0.1 both sit at x
// 0.1 and the line starts there rather than at 0. The renderer has to receive the replaced point
// too, not just the wave's own list.
TEST_F(WaveTest, InvertedWarpStartsAtItsSecondPointAtHalfAmplitude) {
    LineWave& wave = MakeWave<>([](LineWave& w) {
        w.size = 100;
        w.warpInvert = true;
    });
    Frames(1);
    const auto& p = wave.Points();
    EXPECT_FLOAT_EQ(p[0].x, p[1].x);
    EXPECT_FLOAT_EQ(p[0].y, p[1].y);
    EXPECT_FLOAT_EQ(line->positions[0].y, line->positions[1].y) << "no point at an enormous distance";
    EXPECT_NEAR(std::abs(p[50].y), 0.5f, 1e-4f) << "half the amplitude where the widening is 1";
}

TEST_F(WaveTest, StandsStillWithoutTravelAndMovesOnePhasePerSecondAtTwoPi) {
    LineWave& still = MakeWave<>([](LineWave& w) { w.size = 40; });
    LineWave& walking = MakeWave<>([](LineWave& w) {
        w.size = 40;
        w.walkAuto = static_cast<float>(2.0 * std::numbers::pi);
    });
    // A frame of zero length computes the points without advancing the phase, which gives a true
    // starting shape to compare with.
    Frames(1, 0.0f);
    // Plain auto makes copies. A reference could follow the wave through the later frames, and the
    // comparison would then hold trivially.
    const auto stillStart = still.Points();
    const auto walkingStart = walking.Points();
    Frames(30, 1.0f / 60.0f);
    // The phase runs downwards: 2 pi per second for 30 frames of a sixtieth gives -pi.
    EXPECT_NEAR(walking.WalkPhase(), -std::numbers::pi, 1e-4) << "half a second: half a period";
    Frames(30, 1.0f / 60.0f);
    EXPECT_NEAR(walking.WalkPhase(), -2.0 * std::numbers::pi, 1e-4);
    // Each point sees the phase after its own share of the frame's advance: within a frame the
    // points lag each other by up to one frame's advance (2 pi / 60).
    for (int i = 0; i < 40; ++i) {
        EXPECT_FLOAT_EQ(still.Points()[i].y, stillStart[i].y);
        // A sine of amplitude 1 never changes by more than its phase does, so the phase lag of
        // about 0.105 also bounds the difference in y.
        EXPECT_NEAR(walking.Points()[i].y, walkingStart[i].y, 2.0 * std::numbers::pi / 60.0) << i;
    }
}

// The target overrides the fields set here. From (1, 2) to (1, 6) the length becomes 4 and the
// rotation 90 degrees, and the Middle origin is changed to Start, since a centred line would reach
// only halfway to the target.
TEST_F(WaveTest, WaveToATargetRunsFromTheObjectToIt) {
    engine::GameObject& target = scene().CreateObject("Target");
    target.transform.SetPosition({1.0f, 6.0f});  // 4 units straight above the wave
    LineWave& wave = MakeWave<>([&](LineWave& w) {
        w.targetOptional = &target;
        w.origin = WaveOrigin::Middle;
        w.size = 10;
    });
    Frames(1);
    EXPECT_FLOAT_EQ(wave.lengh, 4.0f);
    EXPECT_EQ(wave.origin, WaveOrigin::Start);
    EXPECT_NEAR(wave.transform().Rotation(), 90.0f, 1e-4f);
}

struct GapCase {
    const char* label;
    int size, gap;
    int colliders;
    // The gap after one frame; the component writes the corrected value back into its field.
    int gapAfter;
};
void PrintTo(const GapCase& c, std::ostream* os) { *os << c.label; }

class WaveColliderGapTest : public WaveTest, public ::testing::WithParamInterface<GapCase> {};

TEST_P(WaveColliderGapTest, PlacesOneColliderEveryGapPoints) {
    const GapCase& c = GetParam();
    LineWaveCollider& wave = MakeWave<LineWaveCollider>([&](LineWaveCollider& w) {
        w.size = c.size;
        w.collidersGap = c.gap;
    });
    Frames(1);
    EXPECT_EQ(wave.collidersGap, c.gapAfter);
    EXPECT_EQ(static_cast<int>(wave.ColliderObjects().size()), c.colliders);
}

// Colliders sit at points 0, gap, 2 * gap and so on, so their number is size / gap rounded up:
// size 10 with gap 3 uses points 0, 3, 6 and 9. The gap is first limited to 1 to 20, which turns
// 50 into 20 and gives 300 / 20 = 15.
INSTANTIATE_TEST_SUITE_P(Table, WaveColliderGapTest,
                         ::testing::Values(GapCase{"defaults", 300, 5, 60, 5},
                                           GapCase{"gap 0 is every point", 12, 0, 12, 1},
                                           GapCase{"gap 1 is every point", 12, 1, 12, 1},
                                           GapCase{"gap 50 is every twentieth point", 300, 50, 15, 20},
                                           GapCase{"a gap that does not divide the size", 10, 3, 4, 3}),
                         testsupport::NameByLabel());

TEST_F(WaveTest, CollidersFollowTheWaveUnderTheirHolder) {
    LineWaveCollider& wave = MakeWave<LineWaveCollider>([](LineWaveCollider& w) {
        w.size = 20;
        w.walkAuto = 3.0f;
        w.colliderSize = 0.3f;
    });
    // The wave is expected to put its own scale back to 1 in the next frame. Otherwise the
    // colliders below it would be scaled along and their 0.3 would no longer be their size in the
    // world.
    wave.transform().SetLocalScale({2.0f, 2.0f});
    // The wave travels, so several frames are needed to show that the colliders are moved with it
    // each time and not just placed once.
    for (int frame = 0; frame < 3; ++frame) {
        Frames(1);
        EXPECT_EQ(wave.transform().LocalScale(), (engine::Vec2{1.0f, 1.0f}));
        // An assertion that stops the test, because the loop below indexes the list.
        ASSERT_EQ(wave.ColliderObjects().size(), 4u);
        for (size_t k = 0; k < 4; ++k) {
            const engine::GameObject& col = *wave.ColliderObjects()[k];
            // The default gap of 5 with 20 points puts the four colliders at points 0, 5, 10 and
            // 15.
            const auto& point = wave.Points()[k * 5];
            const engine::Vec2 expected = wave.transform().TransformPoint({point.x, point.y});
            EXPECT_NEAR(col.transform.Position().x, expected.x, 1e-4f);
            EXPECT_NEAR(col.transform.Position().y, expected.y, 1e-4f);
            EXPECT_EQ(col.transform.LocalScale(), (engine::Vec2{0.3f, 0.3f}));
            EXPECT_EQ(col.Parent(), wave.gameObject().FindChild("Colliders"));
            EXPECT_TRUE(col.GetComponent<engine::BoxCollider2D>()->isTrigger());
        }
    }
}

// The first frame builds boxes, the default kind; changing the field afterwards has to replace
// them while the wave is running. Ten points with the default gap of 5 give two colliders.
TEST_F(WaveTest, CollidersChangeShapeWithTheSetting) {
    LineWaveCollider& wave = MakeWave<LineWaveCollider>([](LineWaveCollider& w) { w.size = 10; });
    Frames(1);
    wave.waveCollider = WaveColliderKind::Sphere;
    Frames(2);
    ASSERT_EQ(wave.ColliderObjects().size(), 2u);
    for (const engine::GameObject* col : wave.ColliderObjects()) {
        EXPECT_NE(col->GetComponent<engine::CircleCollider2D>(), nullptr);
        EXPECT_EQ(col->GetComponent<engine::BoxCollider2D>(), nullptr);
    }
    // The list could be right while old objects stayed in the scene, so the children of the holder
    // are counted as well: leftover boxes would make four.
    EXPECT_EQ(wave.gameObject().FindChild("Colliders")->Children().size(), 2u) << "the boxes were destroyed";
}

}  // namespace
