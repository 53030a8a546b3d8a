#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"

namespace engine {
class Collider2D;
}

namespace game {

class BaseItemScript;
class LapTimeManagerScript;
class LevelVehicle;

/// The level's goal: tests the level's rule (GoalRuleTable) and, the first time it holds,
/// completes the level through the level manager. Goal-area rules run from the stay reports of the trigger region on
/// this object; the outline rules run every frame.
class GoalScript : public engine::Component {
public:
    /// Found at creation ("LapTimeManager").
    LapTimeManagerScript* LapTimeManager = nullptr;
    /// The goal has been reached; no rule runs again.
    bool LevelCompleted = false;
    /// The goal vehicle (scene data).
    LevelVehicle* scriptForGoalTriggerGO = nullptr;
    /// Further vehicles of the two- and three-load-area rules and of world 8, level 12.
    LevelVehicle* scriptForGoalTriggerGO1 = nullptr;
    LevelVehicle* scriptForGoalTriggerGO2 = nullptr;
    LevelVehicle* scriptForGoalTriggerGO3 = nullptr;

    static void Declare(engine::TypeBuilder<GoalScript>& t);

    void Awake() override;
    /// Runs the level's every-frame rule, if it has one.
    void Update() override;
    /// Runs the level's goal-area rule on `other`, if it has one.
    void OnTriggerStay2D(engine::Collider2D& other) override;

    /// Goal-area rules GA, GA2, GA3: `other` is the collider reported inside the goal area.
    void IsGoalReached(engine::Collider2D& other);
    /// Rule OR: every item in its outline and the goal vehicle holds nothing.
    void IsGoalReachedAndGrabReleased();
    /// Rule OC: every item in its outline and no corner in the goal vehicle's load area.
    void IsGoalReachedAndCheckingColliderCleared();
    /// Rule W8: every item in its outline and neither vehicle 1 nor 2 holds anything.
    void IsGoalReachedInWorld8Level12();

private:
    void CompleteLevel();
    /// Every item lies at rest inside its outline.
    bool AllItemsInOutlines() const;
    static bool IsAtRest(const BaseItemScript* item);
    /// Scene check at creation: the vehicles the level's rule names are set.
    bool HasTheRulesVehicles() const;
};

}  // namespace game
