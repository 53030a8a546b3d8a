// One fixed step of a representative level world: through the engine (Engine::Frame with one
// fixed step, FixedUpdate on the vehicles' drivers, reports delivered) and the same bodies
// built and stepped with bare Box2D. Both run in the same process so their times compare, and
// both time the same steps: the same warm-up, then a fixed number of steps, every repetition
// from a freshly built level, so the two worlds go through the same states.
//
// The level has four vehicles, three goal areas and ITEMS cargo items (each with four corner
// triggers). In the "settled" layout the first twelve items lie on the vehicles and the rest
// stand in stacks on the ground, where they fall asleep; in the "pile" layout every item
// tumbles in a slowly turning drum, so contacts begin and end on every step.
//
//   sitecrew_benchmarks                       Google Benchmark, both cases, every size and layout
//   sitecrew_benchmarks --steps=N [--items=M] [--pile] engine|box2d
//                                             N steps of one case (for callgrind_compare.sh)
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RegisterPhysicsComponents.h"
#include "engine/physics/Rigidbody2D.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

// The level, as numbers both builders share.
constexpr int kVehicles = 4;
constexpr int kItemsOnVehicles = 12;
constexpr int kAreas = 3;
constexpr float kVehicleSpacing = 12.0f;
constexpr float kWheelRadius = 0.45f;
constexpr float kCorner = 0.1f;
constexpr float kItemSize = 0.8f;
// Stacks of the settled layout stand right of the vehicles, this many side by side.
constexpr int kStackColumns = 40;
constexpr float kStacksLeft = 25.0f;
constexpr float kGroundRight = kStacksLeft + kStackColumns * 1.1f + 2.0f;
// The pile's drum, a body on a motorised hinge to the ground, turns about its centre right of
// the vehicles (dynamic, as a game's drum would be: no continuous collision against it).
constexpr float kDrumSpeed = 20.0f;  // degrees per second
constexpr float kDrumTorque = 1e6f;
constexpr float kDrumWall = 0.4f;

struct Layout {
    int items = kItemsOnVehicles;
    bool pile = false;
};

float VehicleX(int v) { return -18.0f + kVehicleSpacing * v; }
int WheelCount(int v) { return v % 2 ? 3 : 2; }
float WheelX(int v, int w) { return VehicleX(v) - 1.2f + 1.2f * w * (WheelCount(v) == 3 ? 1.0f : 2.0f); }
// Inside side of the drum: half filled by the items.
float DrumSide(const Layout& l) { return std::ceil(std::sqrt(2.0f * static_cast<float>(l.items))) * 1.0f + 1.0f; }
b2Vec2 DrumCentre(const Layout& l) { return {kGroundRight + 4.0f + DrumSide(l) / 2, DrumSide(l) / 2 + 2.0f}; }
b2Vec2 ItemPosition(const Layout& l, int i) {
    if (l.pile) {
        // A grid filling the lower half of the drum.
        const int columns = static_cast<int>(DrumSide(l)) - 1;
        const b2Vec2 c = DrumCentre(l);
        return {c.x - DrumSide(l) / 2 + 1.0f + static_cast<float>(i % columns),
                c.y - DrumSide(l) / 2 + 0.9f + static_cast<float>(i / columns)};
    }
    if (i < kItemsOnVehicles) return {VehicleX(i % kVehicles) + 0.9f * (i / kVehicles) - 0.9f, 2.2f + 0.1f * i};
    const int k = i - kItemsOnVehicles;
    return {kStacksLeft + 1.1f * static_cast<float>(k % kStackColumns), 0.45f + 0.85f * static_cast<float>(k / kStackColumns)};
}
// Back and forth, so the level stays in place however long the benchmark runs.
float DriveTorque(int step) { return (step / 100) % 2 ? 1.5f : -1.5f; }
float ArmSpeed(int step) { return (step / 60) % 2 ? 25.0f : -25.0f; }
// The drum's four walls, in its body's frame: centre and size.
struct Wall {
    b2Vec2 centre;
    b2Vec2 size;
};
std::vector<Wall> DrumWalls(const Layout& l) {
    const float h = DrumSide(l) / 2 + kDrumWall / 2, len = DrumSide(l) + 2 * kDrumWall;
    return {{{0, -h}, {len, kDrumWall}}, {{0, h}, {len, kDrumWall}}, {{-h, 0}, {kDrumWall, len}}, {{h, 0}, {kDrumWall, len}}};
}

// --- Through the engine ---

class VehicleDriver : public Component {
public:
    std::vector<Rigidbody2D*> wheels;
    HingeJoint2D* arm = nullptr;
    int step = 0;
    void FixedUpdate() override {
        for (Rigidbody2D* w : wheels) w->AddTorque(DriveTorque(step));
        arm->setMotorSpeed(ArmSpeed(step));
        ++step;
    }
};

class AreaWatcher : public Component {
public:
    int stays = 0;
    void OnTriggerStay2D(Collider2D&) override { ++stays; }
};

struct EngineLevel {
    Engine engine;
    explicit EngineLevel(const Layout& layout) {
        RegisterPhysicsComponents();
        engine.AddSystem(std::make_unique<PhysicsWorld>());
        Scene& s = engine.ActiveScene();
        auto object = [&](const char* name, b2Vec2 p, GameObject* parent = nullptr) -> GameObject& {
            GameObject& o = s.CreateObject(name, parent);
            o.transform.SetPosition({p.x, p.y});
            return o;
        };
        object("Ground", {0, 0}).AddComponent<EdgeCollider2D>()->setPoints({{-40, 0}, {kGroundRight, 0}});
        for (int v = 0; v < kVehicles; ++v) {
            GameObject& chassis = object("Chassis", {VehicleX(v), 1.1f});
            auto* body = chassis.AddComponent<Rigidbody2D>();
            chassis.AddComponent<BoxCollider2D>()->setSize({3.0f, 0.5f});
            GameObject& loadArea = object("LoadArea", {VehicleX(v), 2.0f}, &chassis);
            auto* trigger = loadArea.AddComponent<BoxCollider2D>();
            trigger->setSize({2.8f, 1.4f});
            trigger->setIsTrigger(true);
            loadArea.AddComponent<AreaWatcher>();
            auto* driver = chassis.AddComponent<VehicleDriver>();
            for (int w = 0; w < WheelCount(v); ++w) {
                GameObject& wheel = object("Wheel", {WheelX(v, w), kWheelRadius});
                driver->wheels.push_back(wheel.AddComponent<Rigidbody2D>());
                wheel.AddComponent<CircleCollider2D>()->setRadius(kWheelRadius);
                auto* hinge = wheel.AddComponent<HingeJoint2D>();
                hinge->setAutoConfigureConnectedAnchor(true);
                hinge->setConnectedBody(body);
                hinge->setUseMotor(true);
                hinge->setMotor({0, 20});
            }
            GameObject& arm = object("Arm", {VehicleX(v) + 2.0f, 1.6f});
            arm.AddComponent<Rigidbody2D>();
            arm.AddComponent<BoxCollider2D>()->setSize({2.0f, 0.2f});
            driver->arm = arm.AddComponent<HingeJoint2D>();
            driver->arm->setAnchor({-1.0f, 0});
            driver->arm->setAutoConfigureConnectedAnchor(true);
            driver->arm->setConnectedBody(body);
            driver->arm->setUseMotor(true);
            driver->arm->setMotor({0, 300});
            driver->arm->setUseLimits(true);
            driver->arm->setLimits({-30, 30});
        }
        if (layout.pile) {
            GameObject& drum = object("Drum", DrumCentre(layout));
            drum.AddComponent<Rigidbody2D>();
            for (const Wall& w : DrumWalls(layout))
                object("Wall", DrumCentre(layout) + w.centre, &drum).AddComponent<BoxCollider2D>()->setSize({w.size.x, w.size.y});
            auto* hinge = drum.AddComponent<HingeJoint2D>();
            hinge->setAutoConfigureConnectedAnchor(true);
            hinge->setUseMotor(true);
            hinge->setMotor({kDrumSpeed, kDrumTorque});
        }
        for (int i = 0; i < layout.items; ++i) {
            GameObject& item = object("Item", ItemPosition(layout, i));
            item.AddComponent<Rigidbody2D>();
            item.AddComponent<BoxCollider2D>()->setSize({kItemSize, kItemSize});
            for (int c = 0; c < 4; ++c) {
                const b2Vec2 p = ItemPosition(layout, i) + b2Vec2(c % 2 ? 0.35f : -0.35f, c / 2 ? 0.35f : -0.35f);
                GameObject& corner = object("Corner", p, &item);
                auto* cc = corner.AddComponent<BoxCollider2D>();
                cc->setSize({kCorner, kCorner});
                cc->setIsTrigger(true);
            }
        }
        for (int a = 0; a < kAreas; ++a) {
            GameObject& area = object("Goal", {-12.0f + 12.0f * a, 1.5f});
            auto* c = area.AddComponent<BoxCollider2D>();
            c->setSize({4, 3});
            c->setIsTrigger(true);
            area.AddComponent<AreaWatcher>();
        }
    }
};

// --- Bare Box2D ---

struct BareLevel {
    b2World world{b2Vec2(0.0f, -9.81f)};
    std::vector<b2Body*> wheels;  // per vehicle, in order
    std::vector<b2RevoluteJoint*> arms;
    int step = 0;

    static b2Body* Body(b2World& w, b2BodyType type, b2Vec2 p) {
        b2BodyDef def;
        def.type = type;
        def.position = p;
        def.angularDamping = 0.05f;  // Rigidbody2D's default angularDrag
        return w.CreateBody(&def);
    }
    static void Box(b2Body* b, float w, float h, b2Vec2 c = {0, 0}, bool sensor = false) {
        b2PolygonShape s;
        s.SetAsBox(w / 2, h / 2, c, 0);
        b2FixtureDef f;
        f.shape = &s;
        f.density = 1;
        f.friction = 0.4f;
        f.isSensor = sensor;
        b->CreateFixture(&f);
    }
    explicit BareLevel(const Layout& layout) {
        b2Body* ground = Body(world, b2_staticBody, {0, 0});
        b2EdgeShape edge;
        edge.SetTwoSided({-40, 0}, {kGroundRight, 0});
        ground->CreateFixture(&edge, 0);
        for (int v = 0; v < kVehicles; ++v) {
            b2Body* chassis = Body(world, b2_dynamicBody, {VehicleX(v), 1.1f});
            Box(chassis, 3.0f, 0.5f);
            Box(chassis, 2.8f, 1.4f, {0, 0.9f}, true);
            for (int w = 0; w < WheelCount(v); ++w) {
                b2Body* wheel = Body(world, b2_dynamicBody, {WheelX(v, w), kWheelRadius});
                b2CircleShape c;
                c.m_radius = kWheelRadius;
                b2FixtureDef f;
                f.shape = &c;
                f.density = 1;
                f.friction = 0.4f;
                wheel->CreateFixture(&f);
                b2RevoluteJointDef j;
                j.Initialize(chassis, wheel, wheel->GetPosition());
                j.enableMotor = true;
                j.maxMotorTorque = 20;
                world.CreateJoint(&j);
                wheels.push_back(wheel);
            }
            b2Body* arm = Body(world, b2_dynamicBody, {VehicleX(v) + 2.0f, 1.6f});
            Box(arm, 2.0f, 0.2f);
            b2RevoluteJointDef j;
            j.Initialize(chassis, arm, arm->GetPosition() - b2Vec2(1.0f, 0));
            j.enableMotor = true;
            j.maxMotorTorque = 300;
            j.enableLimit = true;
            j.lowerAngle = -30 * b2_pi / 180;
            j.upperAngle = 30 * b2_pi / 180;
            arms.push_back(static_cast<b2RevoluteJoint*>(world.CreateJoint(&j)));
        }
        if (layout.pile) {
            b2Body* drum = Body(world, b2_dynamicBody, DrumCentre(layout));
            for (const Wall& w : DrumWalls(layout)) Box(drum, w.size.x, w.size.y, w.centre);
            b2RevoluteJointDef j;
            j.Initialize(ground, drum, drum->GetPosition());
            j.enableMotor = true;
            j.motorSpeed = kDrumSpeed * b2_pi / 180;
            j.maxMotorTorque = kDrumTorque;
            world.CreateJoint(&j);
        }
        for (int i = 0; i < layout.items; ++i) {
            b2Body* item = Body(world, b2_dynamicBody, ItemPosition(layout, i));
            Box(item, kItemSize, kItemSize);
            for (int c = 0; c < 4; ++c)
                Box(item, kCorner, kCorner, {c % 2 ? 0.35f : -0.35f, c / 2 ? 0.35f : -0.35f}, true);
        }
        for (int a = 0; a < kAreas; ++a) Box(Body(world, b2_staticBody, {-12.0f + 12.0f * a, 1.5f}), 4, 3, {0, 0}, true);
    }
    void Step() {
        for (b2Body* w : wheels) w->ApplyTorque(DriveTorque(step), true);
        for (b2RevoluteJoint* a : arms) a->SetMotorSpeed(ArmSpeed(step) * b2_pi / 180);
        ++step;
        world.Step(0.02f, 8, 3);
    }
};

void StepOnce(EngineLevel& level) { level.engine.Frame(0.02f); }
void StepOnce(BareLevel& level) { level.Step(); }

template <class Level>
void Steps(Level& level, int steps) {
    for (int i = 0; i < steps; ++i) StepOnce(level);
}

// The steps callgrind_compare.sh counts; the warm-up before them (which for the engine also
// builds the Box2D world) is not counted.
template <class Level>
__attribute__((noinline)) void MeasuredSteps(Level& level, int steps) {
    Steps(level, steps);
}

constexpr int kWarmUpSteps = 50;
constexpr int kTimedSteps = 500;

// Arguments: the item count and the layout (0 settled, 1 pile).
template <class Level>
void BM_Step(benchmark::State& state) {
    const Layout layout{static_cast<int>(state.range(0)), state.range(1) != 0};
    Level level(layout);
    Steps(level, kWarmUpSteps);
    for (auto _ : state) StepOnce(level);
}
void Sizes(benchmark::internal::Benchmark* b) {
    b->ArgNames({"items", "pile"})->ArgsProduct({{12, 40, 80, 160, 320}, {0, 1}});
    b->Iterations(kTimedSteps)->Repetitions(5)->Unit(benchmark::kMicrosecond);
}
BENCHMARK(BM_Step<EngineLevel>)->Name("BM_EngineStep")->Apply(Sizes);
BENCHMARK(BM_Step<BareLevel>)->Name("BM_Box2DStep")->Apply(Sizes);

template <class Level>
void RunSteps(const Layout& layout, int steps) {
    Level level(layout);
    Steps(level, kWarmUpSteps);
    MeasuredSteps(level, steps);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && std::strncmp(argv[1], "--steps=", 8) == 0) {
        const int steps = std::atoi(argv[1] + 8);
        Layout layout;
        bool engine = false;
        for (int i = 2; i < argc; ++i) {
            if (std::strncmp(argv[i], "--items=", 8) == 0) layout.items = std::atoi(argv[i] + 8);
            else if (std::strcmp(argv[i], "--pile") == 0) layout.pile = true;
            else engine = std::strcmp(argv[i], "engine") == 0;
        }
        if (engine) RunSteps<EngineLevel>(layout, steps);
        else RunSteps<BareLevel>(layout, steps);
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
