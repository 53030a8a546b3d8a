#pragma once

#include "game/level/GoalRule.h"

namespace game {

/// Which goal rule each level runs.
class GoalRuleTable {
public:
    /// The rule of world 1 to 9, level 1 to 12; GoalRule::None outside the table.
    static GoalRule RuleFor(int world, int level);
    /// Rules that run from the goal area's stay reports rather than every frame.
    static bool IsGoalAreaRule(GoalRule rule);
};

}  // namespace game
