// Explosive crates and concrete blocks: the speeds that set them off, what never does, the
// crate's road to the fail dialog, the block's crack and shatter, and the wall manager.
#include "VehicleTestRig.h"

#include "engine/audio/EffectSource.h"
#include "engine/core/Layers.h"
#include "engine/physics/Collision2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/SpriteRenderer.h"
#include "game/camera/CameraScript.h"
#include "game/framework/GamePrefs.h"
#include "game/props/BetoniHarkkoExplodingScript.h"
#include "game/props/ExplodingScript.h"
#include "game/props/ExplodingScriptForCrateSpecial.h"
#include "game/props/StoneWallManager.h"
#include "tests/game/PrefsSandbox.h"
#include "tests/support/CaseNames.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using vehicletest::VehicleTestRig;

namespace {

/// A sound whose clip does not exist: every blast that asks for it leaves one log line.
constexpr const char* kSilentClip = "TestBlastThatIsNotAClip";

/// An explosive crate of type C with four corner triggers, a sound and a burst child.
template <class C>
C& AddCrate(VehicleTestRig& rig) {
    // The crate is put together while inactive and switched on last, so its script starts up with
    // the burst child, sprite, corner triggers and sound already there. Activating it earlier
    // would let the script look for parts that do not exist yet.
    engine::Scene& scene = rig.engine.ActiveScene();
    engine::GameObject& crate = scene.CreateObject("Crate");
    crate.SetActive(false);
    crate.SetLayer(engine::Layers::NameToLayer("Item"));
    scene.CreateObject("Burst", &crate).AddComponent<engine::ParticleBurst>();
    crate.AddComponent<engine::Rigidbody2D>();
    crate.AddComponent<engine::BoxCollider2D>()->setSize({1, 1});
    crate.AddComponent<engine::SpriteRenderer>();
    C* script = crate.AddComponent<C>();
    // Loops over the addresses of the four fields, so every corner gets its own object and the
    // field is set through the pointer.
    for (engine::GameObject** corner : {&script->Collider1, &script->Collider2, &script->Collider3, &script->Collider4}) {
        *corner = &scene.CreateObject("Corner", &crate);
        (*corner)->AddComponent<engine::CircleCollider2D>()->setIsTrigger(true);
    }
    script->ExplosionSound = crate.AddComponent<engine::EffectSource>();
    script->ExplosionSound->clip = kSilentClip;
    crate.SetActive(true);
    return *script;
}

/// A knock from `other` with the given relative velocity, as the physics reports it.
engine::Collision2D Knock(engine::GameObject& other, engine::Vec2 v) {
    // The tests pass this straight to OnCollisionEnter2D, with no physics step in between. That
    // gives the exact speeds the threshold cases need, which a simulated fall could only come
    // near.
    engine::Collision2D c;
    c.gameObject = &other;
    c.collider = other.GetComponent<engine::Collider2D>();
    c.rigidbody = other.GetComponent<engine::Rigidbody2D>();
    c.relativeVelocity = v;
    return c;
}

struct KnockCase {
    std::string label;
    std::string layer;
    std::string tag;
    engine::Vec2 velocity;
    // The two kinds of crate differ in both threshold and hook rule, so each knock carries one
    // expected result per kind.
    bool crateExplodes;
    bool specialExplodes;
};
void PrintTo(const KnockCase& c, std::ostream* os) { *os << c.label; }

class ExplosiveKnockTest : public ::testing::TestWithParam<KnockCase> {};

template <class C>
bool Explodes(const KnockCase& c) {
    // Prefs, rig and crate are new on each call, so a crate destroyed by one case cannot affect
    // the next, and both kinds meet the same knock in the same conditions.
    leveltest::PrefsSandbox prefs;
    VehicleTestRig rig(true);
    C& crate = AddCrate<C>(rig);
    engine::GameObject& other = rig.engine.ActiveScene().CreateObject("Other");
    other.SetLayer(engine::Layers::NameToLayer(c.layer));
    other.SetTag(c.tag);
    other.AddComponent<engine::BoxCollider2D>();
    crate.OnCollisionEnter2D(Knock(other, c.velocity));
    return crate.ItemIsDestroyed;
}

TEST_P(ExplosiveKnockTest, BlowsUpOnlyWhenStruckHardEnoughByAnythingButAHook) {
    const KnockCase& c = GetParam();
    EXPECT_EQ(Explodes<game::ExplodingScript>(c), c.crateExplodes) << "explosive crate";
    EXPECT_EQ(Explodes<game::ExplodingScriptForCrateSpecial>(c), c.specialExplodes) << "special crate";
}

// The plain crate needs more than 9: squared speed 81 leaves it whole and 82.81 sets it off. The
// special crate goes between 4.5 and 4.6, about half that. They also know a hook by different
// marks: the plain crate spares the hook layer and the special one the hook tag, so a knock at 20
// with only one mark sets off exactly one of them. Velocities along either axis show that the
// length counts, not the direction.
INSTANTIATE_TEST_SUITE_P(
    Knocks, ExplosiveKnockTest,
    ::testing::Values(KnockCase{"ground at 9 (squared 81)", "Default", "", {9.0f, 0}, false, true},
                      KnockCase{"ground at 9.1 (squared 82.81)", "Default", "", {0, -9.1f}, true, true},
                      KnockCase{"ground at 4.5", "Default", "", {4.5f, 0}, false, false},
                      KnockCase{"ground at 4.6", "Default", "", {0, 4.6f}, false, true},
                      KnockCase{"hook layer at 20", "hook", "", {20, 0}, false, true},
                      KnockCase{"hook tag at 20", "Default", "hook", {20, 0}, true, false},
                      KnockCase{"hook layer and tag at 20", "hook", "hook", {20, 0}, false, false}),
    testsupport::NameByLabel());

TEST(ExplosiveTest, AfterTheLevelIsCompletedNoKnockSetsItOff) {
    leveltest::PrefsSandbox prefs;
    VehicleTestRig rig(true);
    auto& crate = AddCrate<game::ExplodingScript>(rig);
    auto& special = AddCrate<game::ExplodingScriptForCrateSpecial>(rig);
    engine::GameObject& ground = rig.engine.ActiveScene().CreateObject("Ground");
    // Set after both crates are built and before the knocks. 30 is far over both thresholds, so
    // the finished level is the one thing that can hold the blasts back.
    rig.manager->LevelCompleted = true;
    crate.OnCollisionEnter2D(Knock(ground, {30, 0}));
    special.OnCollisionEnter2D(Knock(ground, {30, 0}));
    EXPECT_FALSE(crate.ItemIsDestroyed);
    EXPECT_FALSE(special.ItemIsDestroyed);
}

TEST(ExplosiveTest, TheBlastSoundsOnceWithMusicOnAndNeverWithMusicOff) {
    struct Case {
        int musicOn;
        int sounds;
    };
    for (const Case c : {Case{1, 1}, Case{0, 0}}) {
        SCOPED_TRACE("MusicOn " + std::to_string(c.musicOn));
        leveltest::PrefsSandbox prefs;
        // Written inside the fresh sandbox and before the rig is built, so the crates see the
        // setting from their first moment. The blast follows the music setting here, which is easy
        // to miss when changing either.
        game::GamePrefs::SetInt("MusicOn", c.musicOn);
        testsupport::LogCapture log;
        VehicleTestRig rig(true);
        auto& crate = AddCrate<game::ExplodingScript>(rig);
        auto& special = AddCrate<game::ExplodingScriptForCrateSpecial>(rig);
        engine::GameObject& ground = rig.engine.ActiveScene().CreateObject("Ground");
        // The second knock hits crates that are already destroyed and must add nothing. With music
        // on the log then holds 2 lines, one per crate; a sound on every knock would leave 4.
        for (int knock = 0; knock < 2; ++knock) {
            crate.OnCollisionEnter2D(Knock(ground, {20, 0}));
            special.OnCollisionEnter2D(Knock(ground, {20, 0}));
        }
        EXPECT_EQ(log.Count(kSilentClip), 2 * c.sounds) << "each crate asks for its sound at most once";
    }
}

TEST(ExplosiveTest, ABlastHidesTheCrateStopsEveryVehicleAndFailsTheLevelAfterTheShake) {
    leveltest::PrefsSandbox prefs;
    VehicleTestRig rig(false);
    engine::Scene& scene = rig.engine.ActiveScene();
    engine::GameObject& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.SetActive(false);
    cameraObject.AddComponent<engine::Camera>();
    auto* camera = cameraObject.AddComponent<game::CameraScript>();
    cameraObject.SetActive(true);
    auto& truck = rig.AddVehicle<game::BaseCarScript>("Truck", {-6, 1.5f});
    // Input is switched on explicitly, so finding it off after the blast shows that the blast took
    // it away.
    truck.InputEnabled = true;
    rig.manager->ListOfActiveCarScripts.push_back(&truck);
    camera->SetCamera(truck.Car, 10, 0, 0);

    auto& crate = AddCrate<game::ExplodingScript>(rig);
    // The truck stands at x = -6, out of the way, so the crate comes down on the ground. Its
    // centre drops from 6 to 0.5, half its own height; the landing speed of about 10.4 squares to
    // about 108, well over the plain crate's limit of 81.
    crate.gameObject().transform.SetPosition({0, 6});
    rig.Steps(70);  // falls 5.5: about 10.4 units per second when it lands
    ASSERT_TRUE(crate.ItemIsDestroyed);
    EXPECT_FALSE(truck.InputEnabled);
    EXPECT_FALSE(crate.gameObject().GetComponent<engine::SpriteRenderer>()->Enabled());
    EXPECT_FALSE(crate.gameObject().GetComponent<engine::BoxCollider2D>()->Enabled());
    EXPECT_FALSE(crate.Collider1->GetComponent<engine::Collider2D>()->Enabled());
    EXPECT_TRUE(crate.Explosion->IsPlaying());
    EXPECT_TRUE(camera->CameraIsShaking);
    EXPECT_FALSE(rig.manager->LevelFailed) << "the fail dialog waits for the shake";
    rig.Steps(45);  // the shake lasts about 0.6 s
    EXPECT_TRUE(rig.manager->LevelFailed);
}

// No step runs between the knock and the check. With a camera the failure waits for the shake to
// end; with none there is nothing to wait for, so the level has to fail within the collision call
// itself, or the player would be stuck in a level that is neither lost nor playable.
TEST(ExplosiveTest, WithoutALevelCameraTheBlastStillFailsTheLevel) {
    leveltest::PrefsSandbox prefs;
    testsupport::LogCapture log;
    VehicleTestRig rig(true);
    auto& crate = AddCrate<game::ExplodingScript>(rig);
    engine::GameObject& ground = rig.engine.ActiveScene().CreateObject("Ground");
    crate.OnCollisionEnter2D(Knock(ground, {20, 0}));
    EXPECT_TRUE(rig.manager->LevelFailed);
    EXPECT_TRUE(log.Contains("no level camera"));
}

// --- Concrete blocks ---

struct Blocks {
    VehicleTestRig rig;
    engine::GameObject* ball = nullptr;
    std::vector<game::BetoniHarkkoExplodingScript*> blocks;

    // Builds a ball and three blocks in a rig whose default is world 1, level 10, one of the two
    // wall levels. Each block is assembled inactive and gets its WreckingBall before it is
    // switched on, so the script never runs without knowing which object may break it.
    explicit Blocks(int world = 1, int level = 10) : rig(true, world, level) {
        engine::Scene& scene = rig.engine.ActiveScene();
        ball = &scene.CreateObject("Ball");
        ball->AddComponent<engine::Rigidbody2D>();
        ball->AddComponent<engine::CircleCollider2D>();
        for (int i = 0; i < 3; ++i) {
            engine::GameObject& block = scene.CreateObject("Block" + std::to_string(i));
            block.SetActive(false);
            scene.CreateObject("Pieces", &block).AddComponent<engine::ParticleBurst>();
            block.AddComponent<engine::BoxCollider2D>();
            block.AddComponent<engine::SpriteRenderer>()->sprite = "BetoniHarkko";
            auto* script = block.AddComponent<game::BetoniHarkkoExplodingScript>();
            script->WreckingBall = ball;
            block.SetActive(true);
            blocks.push_back(script);
        }
    }
    void Strike(int block, float speed, engine::GameObject* by = nullptr) {
        // The factors 0.6 and -0.8 form a vector of length 1, so the relative speed equals the
        // argument: 10 becomes (6, -8), whose length is 10. The slant makes a script that looked
        // at one axis only fail the threshold cases.
        blocks[block]->OnCollisionEnter2D(Knock(by ? *by : *ball, {0.6f * speed, -0.8f * speed}));
    }
};

struct BlowsCase {
    std::string label;
    std::vector<float> blows;
    // Stays true once the block has shattered, even when a single hard blow skipped the cracked
    // stage, so a true value here does not mean the block is still standing.
    bool cracked;
    bool shattered;
};
void PrintTo(const BlowsCase& c, std::ostream* os) { *os << c.label; }

class BlockBlowsTest : public ::testing::TestWithParam<BlowsCase> {};

TEST_P(BlockBlowsTest, MediumBlowsCrackThenShatterAndAHardBlowShattersAtOnce) {
    const BlowsCase& c = GetParam();
    Blocks b;
    for (float speed : c.blows) b.Strike(0, speed);
    game::BetoniHarkkoExplodingScript& block = *b.blocks[0];
    EXPECT_EQ(block.Phase1, c.cracked);
    EXPECT_EQ(block.ItemIsDestroyed, c.shattered);
    EXPECT_EQ(block.spriteRenderer->Enabled(), !c.shattered);
    // The sprite is compared only while the block is still visible; after shattering, the renderer
    // is off and its sprite no longer matters.
    if (!c.shattered) EXPECT_EQ(block.spriteRenderer->sprite, c.cracked ? "BetoniHarkko2B" : "BetoniHarkko");
    EXPECT_EQ(block.gameObject().GetComponent<engine::Collider2D>()->Enabled(), !c.shattered);
    EXPECT_EQ(block.Explosion->IsPlaying(), c.shattered) << "the pieces fly when it shatters";
}

// A medium blow is over 9 and up to 14: the first cracks the block and the second shatters it, as
// with 10 then 12. Over 14, one blow does both. Weaker blows do not add up, so 8 three times
// leaves no mark.
INSTANTIATE_TEST_SUITE_P(Blows, BlockBlowsTest,
                         ::testing::Values(BlowsCase{"10 then 12", {10, 12}, true, true},
                                           BlowsCase{"15 once", {15}, true, true},
                                           BlowsCase{"10 once", {10}, true, false},
                                           BlowsCase{"three times 8", {8, 8, 8}, false, false},
                                           BlowsCase{"9 exactly is no medium blow", {9, 9}, false, false},
                                           BlowsCase{"14 exactly is a medium blow", {14}, true, false}),
                         testsupport::NameByLabel());

TEST(BlockTest, AnythingButTheWreckingBallLeavesTheBlockWhole) {
    Blocks b;
    engine::GameObject& truck = b.rig.engine.ActiveScene().CreateObject("Truck");
    // 20 is over the hard limit of 14, so a single one of these blows would shatter the block if
    // it came from the ball.
    for (int i = 0; i < 3; ++i) b.Strike(0, 20, &truck);
    EXPECT_FALSE(b.blocks[0]->Phase1);
    EXPECT_FALSE(b.blocks[0]->ItemIsDestroyed);
}

TEST(BlockTest, AShatteredBlockNeitherFailsTheLevelNorStopsAVehicle) {
    Blocks b;
    auto& car = b.rig.AddVehicle<game::BaseCarScript>("Excavator", {0, 5});
    car.InputEnabled = true;
    b.Strike(0, 20);
    EXPECT_FALSE(b.rig.manager->LevelFailed);
    EXPECT_TRUE(car.InputEnabled);
}

// --- Wall manager ---

TEST(StoneWallManagerTest, ShowsTheNextTextOnTheFrameTheThirdBlockShattersAndNeverAgain) {
    // World and level must match the WallDownText call further down, since the expected text is
    // looked up for the same pair.
    Blocks b(1, 10);
    engine::GameObject& arrow = b.rig.engine.ActiveScene().CreateObject("DestroyArrow");
    arrow.SetActive(false);
    b.rig.prompts->DestroyArrow = &arrow;
    engine::GameObject& wall = b.rig.engine.ActiveScene().CreateObject("Wall");
    // The manager is kept inactive until all three block references are set, so its first update
    // already has the whole wall to watch.
    wall.SetActive(false);
    auto* manager = wall.AddComponent<game::StoneWallManager>();
    manager->betoniHarkko1 = b.blocks[0];
    manager->betoniHarkko2 = b.blocks[1];
    manager->betoniHarkko3 = b.blocks[2];
    wall.SetActive(true);

    b.Strike(0, 20);
    b.Strike(1, 20);
    b.rig.Steps(2);
    EXPECT_TRUE(b.rig.prompts->LastText.empty()) << "two blocks down is not the wall";
    b.Strike(2, 20);
    b.rig.Steps(1);
    EXPECT_EQ(b.rig.prompts->LastText, game::StoneWallManager::WallDownText(1, 10));
    EXPECT_TRUE(arrow.ActiveSelf()) << "the hint points at the destroy button";
    EXPECT_TRUE(manager->finished);
    // Clearing the text makes a second showing visible: if the manager ran its message again while
    // the blocks stay shattered, LastText would fill up once more.
    b.rig.prompts->LastText.clear();
    b.rig.Steps(3);
    EXPECT_TRUE(b.rig.prompts->LastText.empty()) << "shown once";
}

TEST(StoneWallManagerTest, OnlyTheWallLevelsHaveATextForTheWallDown) {
    EXPECT_NE(game::StoneWallManager::WallDownText(5, 2), nullptr);
    EXPECT_NE(game::StoneWallManager::WallDownText(1, 10), nullptr);
    // One side is wrapped in std::string so that the characters are compared; two plain char
    // pointers would be compared by address.
    EXPECT_NE(std::string(game::StoneWallManager::WallDownText(5, 2)), game::StoneWallManager::WallDownText(1, 10));
    // These pairs each share one number with a wall level, the 10 or the 1, and still get null.
    // World and level have to match together, and a caller must expect null for any level without
    // a wall text.
    EXPECT_EQ(game::StoneWallManager::WallDownText(2, 10), nullptr);
    EXPECT_EQ(game::StoneWallManager::WallDownText(1, 2), nullptr);
}

}  // namespace
