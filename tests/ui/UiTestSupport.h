// Shared set-up of the UI tests: an engine with the UI system and widgets made in code.
#pragma once

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RegisterUiComponents.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace uitest {

// Runs from the fixture's constructor. GoogleTest builds a new fixture for each test, so the call
// repeats within one process.
inline void RegisterOnce() { engine::RegisterUiComponents(); }

// Each test gets its own engine, so widgets and queued pointer events don't carry over from one
// test to the next.
class UiFixture : public ::testing::Test {
protected:
    UiFixture() {
        RegisterOnce();
        // The engine takes ownership of the system; ui only borrows it and is good for as long as
        // the engine lives.
        ui = &engine.AddSystem(std::make_unique<engine::UiSystem>(engine));
    }

    // Asks the engine on each call, so new objects go into the scene that is active at that
    // moment.
    engine::Scene& scene() { return engine.ActiveScene(); }

    engine::GameObject& MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
        engine::GameObject& o = scene().CreateObject(name);
        o.AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
        return o;
    }

    /// A widget anchored at one point of its parent: position of its pivot, size, pivot centred.
    engine::GameObject& MakeRect(engine::GameObject& parent, const std::string& name, engine::Vec2 anchor,
                                 engine::Vec2 position, engine::Vec2 size) {
        engine::GameObject& o = scene().CreateObject(name, &parent);
        auto* rt = o.AddComponent<engine::RectTransform>();
        // With both anchors on one point, the parent's size adds nothing to the rect and sizeDelta
        // is its full size. Anchor (0.5, 0.5), position (0, 0) and size (100, 40) give a rect
        // reaching 50 to either side of the parent's centre.
        rt->anchorMin = rt->anchorMax = anchor;
        rt->anchoredPosition = position;
        rt->sizeDelta = size;
        o.AddComponent<engine::Image>();
        return o;
    }

    engine::Button& MakeButton(engine::GameObject& parent, const std::string& name, engine::Vec2 anchor,
                               engine::Vec2 position, engine::Vec2 size) {
        return *MakeRect(parent, name, anchor, position, size).AddComponent<engine::Button>();
    }

    // Only queues the event; call Frame() afterwards to let the engine run with it.
    void Pointer(engine::PointerEvent::Type type, int finger, engine::Vec2 at) {
        engine.GetInput().QueuePointer({type, finger, at, ""});
    }
    void Down(int finger, engine::Vec2 at) { Pointer(engine::PointerEvent::Type::Down, finger, at); }
    void Move(int finger, engine::Vec2 at) { Pointer(engine::PointerEvent::Type::Move, finger, at); }
    void Up(int finger, engine::Vec2 at) { Pointer(engine::PointerEvent::Type::Up, finger, at); }
    // The step is fixed, so the time a test plays doesn't depend on the machine's speed.
    void Frame() { engine.Frame(1.0f / 60.0f); }

    engine::Engine engine;
    engine::UiSystem* ui = nullptr;
};

}  // namespace uitest
