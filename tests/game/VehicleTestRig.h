// A small level for vehicle tests: level manager, a prompt recorder and physics, with vehicles built in
// code (a box chassis on hinged circle wheels) so each test states only what it varies.
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/level/BaseItemScript.h"
#include "game/level/ControlState.h"
#include "game/level/LapTimeManagerScript.h"
#include "game/level/LevelListener.h"
#include "game/vehicles/BaseCarScript.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vehicletest {

/// Stands where the HUD would, on "TouchManager": remembers the prompts the level announces.
class PromptRecorder : public engine::Component, public game::LevelListener {
public:
    std::string LastText;
    /// Shown when a prompt points at the destroy button.
    engine::GameObject* DestroyArrow = nullptr;

    void OnPrompt(const std::string& text, bool pointAtDestroyButton) override {
        LastText = text;
        if (pointAtDestroyButton && DestroyArrow) DestroyArrow->SetActive(true);
    }
};

class VehicleTestRig {
public:
    engine::Engine engine;
    engine::PhysicsWorld& physics = engine.AddSystem(std::make_unique<engine::PhysicsWorld>());
    PromptRecorder* prompts = nullptr;
    game::LapTimeManagerScript* manager = nullptr;

    /// Holds or lifts a button, as the HUD writes it into the level's control state.
    void Press(bool game::ControlState::*flag) { manager->Controls.*flag = true; }
    void Release(bool game::ControlState::*flag) { manager->Controls.*flag = false; }
    void PressHandbrake() {
        Press(&game::ControlState::BtnHandbrakeTouched);
        ++manager->Controls.TouchIdHandbrake;
    }

    /// zeroGravity: no gravity and no ground, so wheel spin changes only by the code under test.
    explicit VehicleTestRig(bool zeroGravity, int world = 1, int level = 1) {
        engine::Scene& scene = engine.ActiveScene();
        engine::GameObject& managerObject = scene.CreateObject("LapTimeManager");
        managerObject.SetActive(false);
        manager = managerObject.AddComponent<game::LapTimeManagerScript>();
        manager->WorldNumber = world;
        manager->LevelNumber = level;
        prompts = scene.CreateObject("TouchManager").AddComponent<PromptRecorder>();
        managerObject.SetActive(true);
        engine.GetTime().SetTimeScale(1.0f);
        if (zeroGravity) {
            physics.setGravity({0, 0});
        } else {
            engine::GameObject& ground = scene.CreateObject("Ground");
            ground.transform.SetPosition({0, -0.5f});
            ground.AddComponent<engine::BoxCollider2D>()->setSize({400, 1});
        }
    }

    /// Builds vehicle C: root "name" holding the script, "Body" (4 x 1 box) and wheels at
    /// the given x offsets (radius 0.45, 1 unit below the chassis centre). `addParts` adds
    /// further parts; the script wakes once the object is complete, as in a loaded scene.
    template <class C>
    C& AddVehicle(const std::string& name, engine::Vec2 position, std::vector<float> wheelX = {1.4f, -1.4f},
                  const std::function<void(C&)>& addParts = {}) {
        engine::Scene& scene = engine.ActiveScene();
        engine::GameObject& root = scene.CreateObject(name);
        root.SetActive(false);
        C* car = root.AddComponent<C>();
        engine::GameObject& body = scene.CreateObject("Body", &root);
        body.transform.SetPosition(position);
        auto* chassis = body.AddComponent<engine::Rigidbody2D>();
        chassis->setAngularDrag(0);
        body.AddComponent<engine::BoxCollider2D>()->setSize({4, 1});
        engine::GameObject& marker = scene.CreateObject("CenterOfMass", &body);
        marker.transform.SetLocalPosition({0, -0.3f});
        car->Car = &body;
        car->CenterOfMass = &marker;
        for (size_t i = 0; i < wheelX.size(); ++i) {
            engine::GameObject& wheel = scene.CreateObject("Wheel" + std::to_string(i), &root);
            wheel.transform.SetPosition(position + engine::Vec2{wheelX[i], -1.0f});
            wheel.AddComponent<engine::Rigidbody2D>()->setAngularDrag(0);
            auto* circle = wheel.AddComponent<engine::CircleCollider2D>();
            circle->setRadius(0.45f);
            circle->setFriction(1.0f);
            wheel.AddComponent<engine::HingeJoint2D>()->setConnectedBody(chassis);
            car->Wheels.push_back(&wheel);
        }
        if (addParts) addParts(*car);
        root.SetActive(true);
        return *car;
    }

    /// Adds a level item whose four corners report the given vehicle ids.
    game::BaseItemScript& AddItem(std::vector<int> cornerCarIds) {
        engine::GameObject& item = engine.ActiveScene().CreateObject("Item");
        auto* script = item.AddComponent<game::BaseItemScript>();
        script->ListOfCarIdsWhereCornersAreInside = std::move(cornerCarIds);
        manager->ListOfActiveItemScripts.push_back(script);
        return *script;
    }

    void Steps(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(engine::Time::kFixedDeltaTime);
    }

    static engine::Rigidbody2D& Wheel(const game::BaseCarScript& car, size_t i) {
        return *car.Wheels[i]->GetComponent<engine::Rigidbody2D>();
    }
    /// Gives chassis and wheels the same velocity, so the joints carry no impulse.
    static void SetVelocity(const game::BaseCarScript& car, engine::Vec2 v) {
        car.rb->setVelocity(v);
        for (engine::GameObject* w : car.Wheels) w->GetComponent<engine::Rigidbody2D>()->setVelocity(v);
    }
};

}  // namespace vehicletest
