// A level in code for the props: a level manager of a chosen world and level, a physics
// world, a listener on "TouchManager" that records prompts, and joints made to measure.
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SliderJoint2D.h"
#include "game/level/LapTimeManagerScript.h"
#include "game/level/LevelListener.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace propstest {

/// Stands in for the HUD: remembers every prompt the level shows.
class PromptRecorder : public engine::Component, public game::LevelListener {
public:
    struct Prompt {
        std::string text;
        bool pointAtDestroyButton;
    };
    std::vector<Prompt> prompts;
    void OnPrompt(const std::string& text, bool pointAtDestroyButton) override {
        prompts.push_back({text, pointAtDestroyButton});
    }
};

class PropsFixture : public ::testing::Test {
protected:
    PropsFixture() { engine.AddSystem(std::make_unique<engine::PhysicsWorld>()); }

    engine::Scene& scene() { return engine.ActiveScene(); }

    /// The level manager of world-level, with the prompt recorder beside it. Call before
    /// making props: they find the manager when they wake.
    game::LapTimeManagerScript& Level(int world, int level) {
        auto* manager = scene().CreateObject("LapTimeManager").AddComponent<game::LapTimeManagerScript>();
        manager->WorldNumber = world;
        manager->LevelNumber = level;
        // The level slows the clock; here one frame of 0.02 s is one physics step.
        engine::Time::setTimeScale(1.0f);
        hud = scene().CreateObject("TouchManager").AddComponent<PromptRecorder>();
        return *manager;
    }

    /// Frames of 0.02 s, one physics step each.
    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) engine.Frame(engine::Time::kFixedDeltaTime);
    }

    /// An object that wakes only once its components are all in place.
    engine::GameObject& Sleeper(const std::string& name, engine::Vec2 position = {}) {
        engine::GameObject& o = scene().CreateObject(name);
        o.transform.SetPosition(position);
        o.SetActive(false);
        return o;
    }

    /// A weightless box body on a horizontal slider with limits and a running motor.
    engine::SliderJoint2D& Slider(engine::GameObject& o, engine::JointLimits2D limits, float motorSpeed) {
        auto* rb = o.AddComponent<engine::Rigidbody2D>();
        rb->setGravityScale(0.0f);
        o.AddComponent<engine::BoxCollider2D>()->setSize({1.0f, 0.2f});
        auto* slider = o.AddComponent<engine::SliderJoint2D>();
        slider->setAutoConfigureConnectedAnchor(true);
        slider->setUseMotor(true);
        slider->setMotor({motorSpeed, 10000.0f});
        slider->setUseLimits(true);
        slider->setLimits(limits);
        return *slider;
    }

    /// A weightless plank on a hinge to the world, with angle limits and a running motor.
    engine::HingeJoint2D& Hinge(engine::GameObject& o, engine::JointLimits2D limits, float motorSpeed) {
        auto* rb = o.AddComponent<engine::Rigidbody2D>();
        rb->setGravityScale(0.0f);
        o.AddComponent<engine::BoxCollider2D>()->setSize({4.0f, 0.2f});
        auto* hinge = o.AddComponent<engine::HingeJoint2D>();
        hinge->setAutoConfigureConnectedAnchor(true);
        hinge->setUseMotor(true);
        hinge->setMotor({motorSpeed, 1000.0f});
        hinge->setUseLimits(true);
        hinge->setLimits(limits);
        return *hinge;
    }

    engine::Engine engine;
    PromptRecorder* hud = nullptr;
};

}  // namespace propstest
