/*
 * Decides when a level is won, by the goal rule of the world and level held by the LapTimeManager.
 * Rules tied to the goal area are tested when a collider stays in this object's trigger; the
 * outline rules are tested each frame in Update. Both paths end in CompleteLevel, which sets
 * LevelCompleted so that later tests return early. Without a manager neither path does anything.
 */
#include "game/level/GoalScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/level/BaseItemScript.h"
#include "game/level/GoalRuleTable.h"
#include "game/level/LapTimeManagerScript.h"
#include "game/level/LevelTable.h"
#include "game/level/LevelVehicle.h"

#include <algorithm>

namespace game {

namespace {

// A vehicle's colliders sit on its parts (chassis, wheels, load bed) below its object.
bool BelongsTo(const engine::Collider2D& collider, const LevelVehicle* car) {
    return car && collider.gameObject().IsDescendantOf(car->gameObject());
}

// A missing vehicle gives false, so it blocks completion instead of counting as an empty hook.
bool HoldsNothing(const LevelVehicle* car) { return car && !car->ItemIsGrabbed; }

}  // namespace

void GoalScript::Declare(engine::TypeBuilder<GoalScript>& t) {
    t.Field("scriptForGoalTriggerGO", &GoalScript::scriptForGoalTriggerGO)
        .Field("scriptForGoalTriggerGO1", &GoalScript::scriptForGoalTriggerGO1)
        .Field("scriptForGoalTriggerGO2", &GoalScript::scriptForGoalTriggerGO2)
        .Field("scriptForGoalTriggerGO3", &GoalScript::scriptForGoalTriggerGO3);
}

void GoalScript::Awake() {
    engine::GameObject* manager = gameObject().GetScene().Find("LapTimeManager");
    LapTimeManager = manager ? manager->GetComponent<LapTimeManagerScript>() : nullptr;
    if (!LapTimeManager) {
        engine::Log::Write("GoalScript: no LapTimeManager; the level cannot be completed");
        // The check below reads the level numbers through LapTimeManager, so it must not run
        // without one.
        return;
    }
    if (!HasTheRulesVehicles())
        engine::Log::Write("GoalScript: level " +
                           LevelTable::SceneName(LapTimeManager->WorldNumber, LapTimeManager->LevelNumber) +
                           " lacks a vehicle its goal rule names; it cannot be completed");
}

// Mirrors the vehicles that the goal tests use; a rule that comes to need another vehicle has to
// be changed in both places. It just feeds the log line in Awake, and the tests do their own null
// checks.
bool GoalScript::HasTheRulesVehicles() const {
    switch (GoalRuleTable::RuleFor(LapTimeManager->WorldNumber, LapTimeManager->LevelNumber)) {
        case GoalRule::GA:
        case GoalRule::OR:
        case GoalRule::OC: return scriptForGoalTriggerGO != nullptr;
        case GoalRule::GA2:
        case GoalRule::W8: return scriptForGoalTriggerGO1 && scriptForGoalTriggerGO2;
        case GoalRule::GA3: return scriptForGoalTriggerGO1 && scriptForGoalTriggerGO2 && scriptForGoalTriggerGO3;
        case GoalRule::None: return true;
    }
    return true;
}

void GoalScript::Update() {
    if (!LapTimeManager) return;
    // The goal area rules fall to the default here, because they need the collider that
    // OnTriggerStay2D delivers.
    switch (GoalRuleTable::RuleFor(LapTimeManager->WorldNumber, LapTimeManager->LevelNumber)) {
        case GoalRule::OR: IsGoalReachedAndGrabReleased(); break;
        case GoalRule::OC: IsGoalReachedAndCheckingColliderCleared(); break;
        case GoalRule::W8: IsGoalReachedInWorld8Level12(); break;
        default: break;
    }
}

void GoalScript::OnTriggerStay2D(engine::Collider2D& other) {
    if (LapTimeManager &&
        GoalRuleTable::IsGoalAreaRule(GoalRuleTable::RuleFor(LapTimeManager->WorldNumber, LapTimeManager->LevelNumber)))
        IsGoalReached(other);
}

void GoalScript::IsGoalReached(engine::Collider2D& other) {
    // Several colliders of one vehicle can report in the same step; after the first success the
    // others stop here.
    if (LevelCompleted || !LapTimeManager) return;
    const LapTimeManagerScript& lm = *LapTimeManager;
    switch (GoalRuleTable::RuleFor(lm.WorldNumber, lm.LevelNumber)) {
        case GoalRule::GA:
            // BelongsTo is false for a null vehicle, so it has to stay in front of the Id access.
            if (BelongsTo(other, scriptForGoalTriggerGO) &&
                lm.CheckIfAllItemsAreInsideThisCarsCheckingCollider(scriptForGoalTriggerGO->Id))
                CompleteLevel();
            break;
        case GoalRule::GA2:
            // It is the first vehicle that must stand in the goal area; the second may be
            // anywhere, as it is asked for its Id alone.
            if (BelongsTo(other, scriptForGoalTriggerGO1) && scriptForGoalTriggerGO2 &&
                lm.CheckIfAllItemsAreInsideThisOrThatCarsCheckingCollider(scriptForGoalTriggerGO1->Id,
                                                                          scriptForGoalTriggerGO2->Id))
                CompleteLevel();
            break;
        case GoalRule::GA3:
            // Both load tests must pass, first with vehicles 1 and 2, then with 1 and 3, and the
            // null checks come before any Id is read.
            if (BelongsTo(other, scriptForGoalTriggerGO1) && scriptForGoalTriggerGO2 && scriptForGoalTriggerGO3 &&
                lm.CheckIfAllItemsAreInsideThisOrThatCarsCheckingCollider(scriptForGoalTriggerGO1->Id,
                                                                          scriptForGoalTriggerGO2->Id) &&
                lm.CheckIfAllItemsAreInsideThisOrThatCarsCheckingCollider(scriptForGoalTriggerGO1->Id,
                                                                          scriptForGoalTriggerGO3->Id))
                CompleteLevel();
            break;
        default: break;
    }
}

void GoalScript::IsGoalReachedAndGrabReleased() {
    if (LevelCompleted) return;
    if (AllItemsInOutlines() && HoldsNothing(scriptForGoalTriggerGO)) CompleteLevel();
}

void GoalScript::IsGoalReachedAndCheckingColliderCleared() {
    if (LevelCompleted) return;
    // AllItemsInOutlines comes first: it is false without a manager, which protects the
    // LapTimeManager call at the end of the condition.
    if (AllItemsInOutlines() && scriptForGoalTriggerGO &&
        LapTimeManager->CheckIfAllItemsAreOutsideThisCarsCheckingCollider(scriptForGoalTriggerGO->Id))
        CompleteLevel();
}

void GoalScript::IsGoalReachedInWorld8Level12() {
    if (LevelCompleted) return;
    if (AllItemsInOutlines() && HoldsNothing(scriptForGoalTriggerGO1) && HoldsNothing(scriptForGoalTriggerGO2))
        CompleteLevel();
}

// std::all_of is true for an empty list, so with no active items the answer is whatever
// CheckIfAllItemsAreInside gives.
bool GoalScript::AllItemsInOutlines() const {
    if (!LapTimeManager) return false;
    const auto& items = LapTimeManager->ListOfActiveItemScripts;
    // An item falling through its outline is not in its place yet: it counts once it has come to
    // rest there, so a load dropped from high up lands first (and an explosive one may blow up).
    return LapTimeManagerScript::CheckIfAllItemsAreInside(items) &&
           std::all_of(items.begin(), items.end(), [](const BaseItemScript* item) { return IsAtRest(item); });
}

bool GoalScript::IsAtRest(const BaseItemScript* item) {
    constexpr float kRestingSpeed = 0.25f;  // metres per second: settling, not falling or sliding
    const engine::Rigidbody2D* body = item ? item->rb : nullptr;
    // An item without a body cannot fall and counts as resting. The length covers both axes: a
    // velocity of (0.2, 0.2) is about 0.28 and still moving, although each part is below the
    // limit. Spin is not looked at.
    return !body || body->velocity().Length() < kRestingSpeed;
}

// Callers must have checked LapTimeManager, which is used here without a test. The flag is set
// before the manager is told, so a goal test that runs during that call already finds the level
// completed.
void GoalScript::CompleteLevel() {
    LevelCompleted = true;
    engine::Log::Write("GoalScript: level " +
                       LevelTable::SceneName(LapTimeManager->WorldNumber, LapTimeManager->LevelNumber) + " completed");
    LapTimeManager->CompleteLevel();
}

}  // namespace game
