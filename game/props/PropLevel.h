#pragma once

namespace engine {
class Component;
}

namespace game {

class LapTimeManagerScript;

/// How a prop finds the level it stands in.
class PropLevel {
public:
    /// The level manager on "LapTimeManager"; null, after one log line naming the prop, when
    /// the scene has none (the prop then behaves as in no particular level).
    static LapTimeManagerScript* Find(const engine::Component& prop, const char* propType);
};

}  // namespace game
