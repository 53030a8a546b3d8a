/*
 * Maps a world and level to the goal rule that GoalScript switches on, and tells the rules checked
 * from trigger reports from those checked per frame.
 */
#include "game/level/GoalRuleTable.h"

#include <array>

namespace game {

namespace {

using enum GoalRule;

// Rows are worlds 1 to 9, columns levels 1 to 12; world 5 has no level 12.
constexpr std::array<std::array<GoalRule, 12>, 9> kRules{{
    {GA, GA, GA, GA, OR, GA, GA, GA, GA, GA, OR, GA},
    {GA, GA, GA, GA, GA, OR, GA, OR, GA, GA, GA, OR},
    {GA, OR, GA, OR, OC, GA, GA, GA, GA, OR, OR, GA},
    {GA, GA, GA, GA, GA, OR, GA, GA, GA, GA, GA, GA},
    {GA, GA, OR, GA, GA, GA, GA, GA, OR, OC, OR, None},
    {GA, GA, OR, GA, GA, GA, GA, GA, OC, GA, OR, GA},
    {GA, GA, GA, GA, GA, OR, OR, GA, GA, OR, GA, OR},
    {GA, GA, GA, GA, GA, OR, GA, GA, GA, GA, OC, W8},
    {GA2, GA2, GA, GA2, GA, GA2, OR, GA3, OC, GA2, OC, OC},
}};

}  // namespace

GoalRule GoalRuleTable::RuleFor(int world, int level) {
    // Both numbers count from 1 and the array from 0: world 8, level 12 reads kRules[7][11], which
    // is W8. World 5, level 12 passes this check and gets None from the table.
    if (world < 1 || world > static_cast<int>(kRules.size()) || level < 1 || level > 12) return None;
    return kRules[world - 1][level - 1];
}

bool GoalRuleTable::IsGoalAreaRule(GoalRule rule) { return rule == GA || rule == GA2 || rule == GA3; }

}  // namespace game
