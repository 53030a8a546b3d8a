#pragma once

#include <string>

namespace engine {

class Scene;

/// A part of the engine that takes its turn in the frame order (physics, UI, rendering,
/// audio). Systems run in the order they were added.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    /// After the frame's input is gathered, before any Start or fixed step (UI routing).
    virtual void BeginFrame() {}
    /// After every FixedUpdate pass: the physics step and its reports.
    virtual void FixedStep(float /*dt*/) {}
    /// After LateUpdate and the end-of-frame destroys (drawing).
    virtual void EndFrame() {}
    /// Before the active scene is torn down for another one.
    virtual void SceneUnloading(Scene& /*scene*/) {}
    /// After a newly loaded scene went live.
    virtual void SceneLoaded(Scene& /*scene*/) {}
    /// A requested scene could not be built; the present scene stays. Loads requested here are
    /// carried out at the end of the same frame.
    virtual void SceneLoadFailed(const std::string& /*name*/) {}
};

}  // namespace engine
