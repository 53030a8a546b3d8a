// The level camera: the glide after its target, the crane's height floors, the drone's
// ceiling and the crash shake that ends in one fail dialog, also after a drone's crash.
#include "HudFixture.h"

#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/vehicles/DroneScript.h"

#include <cmath>

using game::CameraScript;
using hudtest::HudFixture;

namespace {

class LevelCameraTest : public HudFixture {
protected:
    // A level with one vehicle of `id` standing at `carPosition`; the camera starts at the origin.
    game::BaseCarScript& OneVehicle(int id, int world, int level, engine::Vec2 carPosition) {
        Level(world, level);
        game::BaseCarScript& car = AddCar("Vehicle", id, carPosition);
        Begin();
        return car;
    }
    engine::Vec2 CameraPosition() const { return cameraObject->transform.Position(); }
};

}  // namespace

TEST_F(LevelCameraTest, InitCameraJumpsOnlyInXAndSetCameraGlides) {
    Level(1, 1);
    cameraObject->transform.SetPosition({-3, 1});
    AddCar("Truck", 11, {20, 6});
    Begin();  // InitCamera, then the truck's framing: size 9.5, offsets (3, 2)
    EXPECT_EQ(CameraPosition(), (engine::Vec2{20, 1}));
    EXPECT_FLOAT_EQ(cameraScript->xDistanceDamping, 2.5f);
    EXPECT_FLOAT_EQ(cameraScript->heightDamping, 1.5f);

    const float startSize = camera->orthographicSize;
    engine.Frame(0.1f);
    const engine::Vec2 p = CameraPosition();
    EXPECT_NEAR(p.x, 20 + 3 * 0.25f, 1e-4);     // Lerp by 2.5 x 0.1 toward 23
    EXPECT_NEAR(p.y, 1 + (8 - 1) * 0.15f, 1e-4);  // Lerp by 1.5 x 0.1 toward 8
    EXPECT_NEAR(camera->orthographicSize, startSize + (9.5f - startSize) * 0.15f, 1e-4);
    Frames(200, 0.05f);
    EXPECT_NEAR(CameraPosition().x, 23, 1e-3);
    EXPECT_NEAR(CameraPosition().y, 8, 1e-3);
    EXPECT_NEAR(camera->orthographicSize, 9.5f, 1e-3);
}

TEST_F(LevelCameraTest, LongFrameLandsExactlyAndAZeroFrameStaysStill) {
    OneVehicle(11, 1, 1, {10, 4});
    const engine::Vec2 before = CameraPosition();
    engine.Frame(0.0f);
    EXPECT_EQ(CameraPosition(), before);
    engine.Frame(1.0f);  // 2.5 and 1.5 per second: both rates reach 1
    EXPECT_EQ(CameraPosition(), (engine::Vec2{13, 6}));
    EXPECT_FLOAT_EQ(camera->orthographicSize, 9.5f);
}

TEST(CraneHeightFloorTest, FloorsPerLevel) {
    struct Case {
        int world, level;
        float floor;
    };
    const Case cases[] = {{1, 11, 5},  {1, 10, 8},  {2, 11, 8},   {3, 10, 9}, {4, 5, 7},   {5, 5, 11},
                          {5, 9, 11},  {6, 12, 4.5f}, {7, 4, 6.5f}, {7, 6, 6},  {7, 11, 4},  {8, 7, 4.5f},
                          {8, 11, 3},  {9, 10, 14}, {9, 9, 8},    {10, 1, 8}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(CameraScript::CraneHeightFloor(c.world, c.level), c.floor) << c.world << "-" << c.level;
}

TEST_F(LevelCameraTest, CraneFloorHoldsTheCameraUpUntilItIsAboveIt) {
    // World 1, level 11: the mirrored crane, floor 5, offset y -6 from its row.
    game::BaseCarScript& crane = OneVehicle(16, 1, 11, {0, 0});
    cameraObject->transform.SetPosition({0, 4});
    engine.Frame(1.0f);  // camera at 4 <= 5: wanted is the floor, whatever the target
    EXPECT_FLOAT_EQ(CameraPosition().y, 5.0f);
    crane.gameObject().transform.SetPosition({0, 20});
    engine.Frame(1.0f);  // at the floor, still not above it: the floor again
    EXPECT_FLOAT_EQ(CameraPosition().y, 5.0f);
    cameraObject->transform.SetPosition({0, 5.5f});
    engine.Frame(1.0f);  // above the floor: follows target + offset
    EXPECT_FLOAT_EQ(CameraPosition().y, 14.0f);
    crane.gameObject().transform.SetPosition({0, 0});
    Frames(100, 0.05f);  // target + offset is -6: sinks to the floor or just below, then settles at it
    EXPECT_NEAR(CameraPosition().y, 5.0f, 0.6f);
    Frames(200, 0.05f);
    EXPECT_NEAR(CameraPosition().y, 5.0f, 1e-3);
}

TEST_F(LevelCameraTest, DroneInWorld7Level2IgnoresTheOffsetAndStopsAt14) {
    game::BaseCarScript& drone = OneVehicle(26, 7, 2, {0, 10});
    engine.Frame(1.0f);
    EXPECT_FLOAT_EQ(CameraPosition().y, 10.0f);  // offset -1 ignored
    drone.gameObject().transform.SetPosition({0, 30});
    engine.Frame(1.0f);  // the camera was at 10: it still climbs to the target
    EXPECT_FLOAT_EQ(CameraPosition().y, 30.0f);
    engine.Frame(1.0f);  // now above 14 with the target above 14: held at 14
    EXPECT_FLOAT_EQ(CameraPosition().y, 14.0f);
}

TEST_F(LevelCameraTest, DroneElsewhereKeepsItsOffset) {
    OneVehicle(26, 7, 3, {0, 10});
    engine.Frame(1.0f);
    EXPECT_FLOAT_EQ(CameraPosition().y, 9.0f);
}

TEST_F(LevelCameraTest, NothingMovesOrShakesBeforeTheFirstTarget) {
    Level(1, 1);
    cameraObject->transform.SetPosition({2, 3});
    Begin();  // no vehicle: the HUD never sets a target
    cameraScript->Shake();
    Frames(60, 0.02f);
    EXPECT_EQ(CameraPosition(), (engine::Vec2{2, 3}));
    EXPECT_FALSE(hud->Results().LoadThisOnlyOnce1);
}

TEST_F(LevelCameraTest, ShakeEndsBackAtItsStartWithOneFailDialog) {
    OneVehicle(11, 1, 1, {0, 0});
    engine.Frame(1.0f);
    const engine::Vec2 origin = cameraObject->transform.LocalPosition();
    cameraScript->Shake();
    bool moved = false;
    int frames = 0;
    while (!hud->Results().LoadThisOnlyOnce1 && frames < 1000) {
        engine.Frame(0.02f);
        ++frames;
        if (!hud->Results().LoadThisOnlyOnce1) {
            moved = moved || !(cameraObject->transform.LocalPosition() == origin);
            const engine::Vec2 d = cameraObject->transform.LocalPosition() - origin;
            EXPECT_LE(d.Length(), 0.5f * frames + 1e-4f);
        }
    }
    EXPECT_TRUE(moved);
    EXPECT_NEAR(frames * 0.02f, 0.62f, 0.03f);  // 0.3 s of budget counted at half speed
    EXPECT_EQ(cameraObject->transform.LocalPosition(), origin);
    Frames(30, 0.02f);  // the end step repeats; the dialog stays a single one
    EXPECT_EQ(cameraObject->transform.LocalPosition(), origin);
    EXPECT_EQ(CountCalls("OpenLose"), 1);
    EXPECT_TRUE(Shown(hud->Results().DlgFailBGImg));
}

TEST_F(LevelCameraTest, ADestroyedTargetStopsTheCamera) {
    game::BaseCarScript& car = OneVehicle(11, 1, 1, {10, 0});
    engine::GameObject::Destroy(car.gameObject());
    engine.Frame(0.1f);
    const engine::Vec2 p = CameraPosition();
    Frames(5, 0.1f);
    EXPECT_EQ(CameraPosition(), p);
    EXPECT_EQ(cameraScript->Target, nullptr);
}

TEST_F(LevelCameraTest, ADroneCrashIntoTheBladesShakesTheCameraAndFailsTheLevelOnce) {
    auto& physics = engine.AddSystem(std::make_unique<engine::PhysicsWorld>());
    physics.setGravity({0, 0});
    OneVehicle(11, 8, 6, {0, 0});  // the truck gives the camera its target
    engine::GameObject& droneObject = scene().CreateObject("Drone");
    droneObject.SetActive(false);
    droneObject.transform.SetPosition({0, 5});
    auto* body = droneObject.AddComponent<engine::Rigidbody2D>();
    droneObject.AddComponent<engine::BoxCollider2D>()->setSize({1.2f, 0.35f});
    auto* drone = droneObject.AddComponent<game::DroneScript>();
    drone->Car = &droneObject;
    droneObject.SetActive(true);
    manager->ListOfActiveCarScripts.push_back(drone);
    drone->InputEnabled = true;
    engine::GameObject& blade = scene().CreateObject("Blade");
    blade.SetLayer(engine::Layers::NameToLayer("Siipiratas"));
    blade.transform.SetPosition({2.5f, 5});
    blade.AddComponent<engine::BoxCollider2D>()->setSize({1, 3});
    body->setVelocity({5, 0});
    Frames(60, 0.02f);
    EXPECT_TRUE(drone->IsDestroyed);
    EXPECT_TRUE(cameraScript->CameraIsShaking);
    EXPECT_FALSE(drone->InputEnabled);
    EXPECT_EQ(CountCalls("OpenLose"), 1);
    EXPECT_TRUE(Shown(hud->Results().DlgFailBGImg));
}
