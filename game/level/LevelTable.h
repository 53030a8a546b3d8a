#pragma once

#include <array>
#include <string>

namespace game {

/// The fixed shape of the game's levels: how many levels each world has and how a level
/// scene is named.
class LevelTable {
public:
    static constexpr int kWorldCount = 9;
    using LevelsPerWorld = std::array<int, kWorldCount>;

    /// Levels of worlds 1 to 9 (index world - 1); world 5 has one level fewer than the others.
    static constexpr LevelsPerWorld kLevelsPerWorld{12, 12, 12, 12, 11, 12, 12, 12, 12};

    /// The name of a level scene: world, "-", level ("3-7").
    static std::string SceneName(int world, int level);
    /// True when `level` is not the last level of `world` in `levelsPerWorld`, so the next
    /// button may load level + 1. A world outside the table has no next level (logged).
    static bool HasNextLevel(const LevelsPerWorld& levelsPerWorld, int world, int level);
};

}  // namespace game
