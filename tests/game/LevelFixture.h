// A small level built in code: a level manager, vehicles and items with four corner
// colliders, without physics, so tests can send the trigger reports themselves.
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/level/BaseItemScript.h"
#include "game/level/LapTimeManagerScript.h"
#include "game/vehicles/BaseCarScript.h"

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <string>
#include <vector>

namespace leveltest {

struct TestItem {
    game::BaseItemScript* script = nullptr;
    std::array<engine::Collider2D*, 4> corners{};
};

class LevelFixture : public ::testing::Test {
protected:
    engine::Engine engine;
    engine::Scene& scene() { return engine.ActiveScene(); }

    /// An inactive level manager; Begin() activates it and runs its level start.
    game::LapTimeManagerScript& Manager(int world, int level) {
        managerObject_ = &scene().CreateObject("LapTimeManager");
        managerObject_->SetActive(false);
        manager_ = managerObject_->AddComponent<game::LapTimeManagerScript>();
        manager_->WorldNumber = world;
        manager_->LevelNumber = level;
        return *manager_;
    }

    TestItem& AddItem(const std::string& name) {
        engine::GameObject& object = scene().CreateObject(name);
        object.SetActive(false);  // corners are set before the item wakes
        TestItem& item = items_.emplace_back();
        item.script = object.AddComponent<game::BaseItemScript>();
        engine::GameObject** fields[] = {&item.script->Collider1, &item.script->Collider2, &item.script->Collider3,
                                         &item.script->Collider4};
        for (int i = 0; i < 4; ++i) {
            engine::GameObject& corner = scene().CreateObject("Corner" + std::to_string(i + 1), &object);
            item.corners[i] = corner.AddComponent<engine::BoxCollider2D>();
            *fields[i] = &corner;
        }
        object.SetActive(true);
        if (manager_) manager_->ListOfActiveItemObjects.push_back(&object);
        return item;
    }

    /// A vehicle with a chassis collider below it, listed on the level manager.
    game::BaseCarScript& AddCar(const std::string& name, int id) {
        engine::GameObject& object = scene().CreateObject(name);
        ActivateAtBegin(object);
        auto* car = object.AddComponent<game::BaseCarScript>();
        car->Id = id;
        engine::GameObject& chassis = scene().CreateObject("Chassis", &object);
        chassis.AddComponent<engine::BoxCollider2D>();
        if (manager_) {
            manager_->ListOfActiveCarObjects.push_back(&object);
            if (!manager_->CurrentlyActiveAndInputEnabledCar) manager_->CurrentlyActiveAndInputEnabledCar = &object;
        }
        return *car;
    }

    static engine::Collider2D& ChassisOf(game::BaseCarScript& car) {
        return *car.gameObject().FindChild("Chassis")->GetComponent<engine::Collider2D>();
    }

    /// Keeps `object` asleep until Begin, so that it finds the level manager when it wakes.
    void ActivateAtBegin(engine::GameObject& object) {
        object.SetActive(false);
        sleepers_.push_back(&object);
    }

    void Begin() {
        managerObject_->SetActive(true);
        for (engine::GameObject* object : sleepers_) object->SetActive(true);
        engine.Frame(0.0f);  // Start: InitializeLevel
    }

    /// Reports corners of an item as staying in the load area of vehicle `carId`
    /// (kNoCar: as leaving a load area).
    void ReportCorners(TestItem& item, std::vector<int> cornerIndices, int carId) {
        for (int i : cornerIndices) {
            if (carId == game::BaseItemScript::kNoCar)
                manager_->CheckIfCornerColliderEXITsCheckingCollider(*item.corners[i]);
            else
                manager_->CheckIfCornerColliderSTAYsInsideCheckingCollider(*item.corners[i], carId);
        }
    }

    game::LapTimeManagerScript* manager_ = nullptr;
    engine::GameObject* managerObject_ = nullptr;
    std::deque<TestItem> items_;
    std::vector<engine::GameObject*> sleepers_;  // stable references
};

}  // namespace leveltest
