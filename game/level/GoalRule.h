#pragma once

namespace game {

/// The goal rule of a level, fixed per world and level.
enum class GoalRule {
    None,  ///< a world or level outside the table: nothing completes it
    GA,    ///< goal vehicle in the goal area with every item in its load area
    GA2,   ///< as GA, items in the load area of either of two vehicles
    GA3,   ///< as GA2, each item corner also in the first or the third vehicle
    OR,    ///< every item in its outline and the hook let go (every frame)
    OC,    ///< every item in its outline and none in the named vehicle's load area (every frame)
    W8,    ///< every item in its outline and neither of two hooks holding (every frame)
};

}  // namespace game
