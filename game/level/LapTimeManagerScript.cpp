/*
 * Holds a level's shared state and passes its key moments on to the listeners. InitializeLevel
 * turns the scene's object lists into component lists and must run before the queries mean
 * anything, because they walk the item components. Load-area reports write a vehicle id into each
 * item corner's record, and the placement queries only read those records back. Outcomes and
 * prompts all leave through Announce, which calls the listeners before it returns.
 */
#include "game/level/LapTimeManagerScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/render/ScreenSleep.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "game/level/BaseItemScript.h"
#include "game/level/LevelListener.h"
#include "game/level/LevelVehicle.h"
#include "game/publisher/InterstitialAndRating.h"

#include <algorithm>

namespace game {

namespace {

// Levels play a little slower than real time.
constexpr float kLevelTimeScale = 0.8f;

// The camera hears of the level start before the HUD frames it.
constexpr const char* kListenerObjects[] = {"Main Camera", "TouchManager"};

}  // namespace

// Only the scene's object lists are declared; the component lists are derived from them in
// InitializeLevel. The numbers after a field are its lowest and highest value.
void LapTimeManagerScript::Declare(engine::TypeBuilder<LapTimeManagerScript>& t) {
    t.Field("WorldNumber", &LapTimeManagerScript::WorldNumber, 1, LevelTable::kWorldCount)
        .Field("LevelNumber", &LapTimeManagerScript::LevelNumber, 1, 12)
        .Field("ListOfActiveCarObjects", &LapTimeManagerScript::ListOfActiveCarObjects)
        .Field("CurrentlyActiveAndInputEnabledCar", &LapTimeManagerScript::CurrentlyActiveAndInputEnabledCar)
        .Field("ListOfActiveItemObjects", &LapTimeManagerScript::ListOfActiveItemObjects)
        .Method("InitializeLevel", &LapTimeManagerScript::InitializeLevel)
        .Method("SetAllCarInputEnablesFalse", &LapTimeManagerScript::SetAllCarInputEnablesFalse);
}

void LapTimeManagerScript::Awake() {
    InterstitialAndRating::HideBanner();
    // At 0.8, ten real seconds advance the level by eight.
    engine::Time::setTimeScale(kLevelTimeScale);
    arrOfMaxNumberOfLevelsInWorld = LevelTable::kLevelsPerWorld;
    layerItem = engine::Layers::NameToLayer("Item");
}

void LapTimeManagerScript::OnEnable() { engine::ScreenSleep::HoldAwake(); }

void LapTimeManagerScript::OnDisable() { engine::ScreenSleep::Release(); }

void LapTimeManagerScript::Start() { InitializeLevel(); }

void LapTimeManagerScript::InitializeLevel() {
    // Once per level: a second call (it can be reached by name) would append every vehicle
    // again and leave the lists out of step.
    if (levelInitialized_) return;
    // Set before any work, so a listener that calls back into InitializeLevel during the
    // announcement returns at once.
    levelInitialized_ = true;
    for (engine::GameObject* car : ListOfActiveCarObjects) {
        LevelVehicle* script = car ? car->GetComponent<LevelVehicle>() : nullptr;
        if (!script) engine::Log::Write("LapTimeManagerScript: a listed vehicle carries no BaseCarScript");
        // A null is stored too, so that index i means the same vehicle in all the vehicle lists.
        // Code walking this list must therefore test each entry.
        ListOfActiveCarScripts.push_back(script);
    }
    CurrentlyActiveAndInputEnabledCarScript =
        CurrentlyActiveAndInputEnabledCar ? CurrentlyActiveAndInputEnabledCar->GetComponent<LevelVehicle>() : nullptr;
    for (engine::GameObject* item : ListOfActiveItemObjects) {
        BaseItemScript* script = item ? item->GetComponent<BaseItemScript>() : nullptr;
        if (!script) {
            // Skipped rather than kept as a hole, so every query may walk the list unguarded.
            engine::Log::Write("LapTimeManagerScript: a listed item carries no BaseItemScript; it is left out");
            // After a skip the component list is shorter than the object list. If the second of
            // three items is left out, the third has object index 2 but component index 1.
            continue;
        }
        ListOfActiveItemScripts.push_back(script);
    }
    // One slot per vehicle, kept parallel even in a scene without a HUD; the HUD fills in its
    // car buttons when it hears of the level start.
    ListOfActiveCarBtnObjects.resize(ListOfActiveCarScripts.size(), nullptr);
    if (!CurrentlyActiveAndInputEnabledCarScript)
        engine::Log::Write("LapTimeManagerScript: no first vehicle to hand the controls to");
    // Comes last because listeners receive this object and read the lists, the button slots and
    // the first vehicle from it.
    Announce([this](LevelListener& listener) { listener.OnLevelStart(*this); });
}

void LapTimeManagerScript::SetAllCarInputEnablesFalse() {
    for (LevelVehicle* car : ListOfActiveCarScripts)
        if (car) car->InputEnabled = false;
}

// Matches by address, then erases the same index from each list. With vehicles A, B, C, forgetting
// B gives i = 1 and C moves to index 1 everywhere, so an index remembered from before is stale.
void LapTimeManagerScript::ForgetVehicle(const LevelVehicle& vehicle) {
    const auto found = std::find(ListOfActiveCarScripts.begin(), ListOfActiveCarScripts.end(), &vehicle);
    if (found != ListOfActiveCarScripts.end()) {
        // Taken before the erase, which invalidates the iterator.
        const auto i = found - ListOfActiveCarScripts.begin();
        ListOfActiveCarScripts.erase(found);
        if (static_cast<size_t>(i) < ListOfActiveCarObjects.size()) ListOfActiveCarObjects.erase(ListOfActiveCarObjects.begin() + i);
        if (static_cast<size_t>(i) < ListOfActiveCarBtnObjects.size()) ListOfActiveCarBtnObjects.erase(ListOfActiveCarBtnObjects.begin() + i);
    }
    // Tested apart from the search, so an active vehicle that is not in the list is let go as
    // well. Both pointers are cleared together to keep them in agreement.
    if (CurrentlyActiveAndInputEnabledCarScript == &vehicle) {
        CurrentlyActiveAndInputEnabledCarScript = nullptr;
        CurrentlyActiveAndInputEnabledCar = nullptr;
    }
}

// Unlike FailLevel this has no latch: every call announces again. The flag is set first, so hooks
// already see the level as completed.
void LapTimeManagerScript::CompleteLevel() {
    LevelCompleted = true;
    Announce([](LevelListener& listener) { listener.OnLevelCompleted(); });
}

void LapTimeManagerScript::FailLevel() {
    if (LevelFailed) return;
    // Set ahead of the announcement, so a hook that reports a failure again does not start a
    // second round.
    LevelFailed = true;
    Announce([](LevelListener& listener) { listener.OnLevelFailed(); });
}

void LapTimeManagerScript::ShowPrompt(const std::string& text, bool pointAtDestroyButton) {
    Announce([&](LevelListener& listener) { listener.OnPrompt(text, pointAtDestroyButton); });
}

// Looks the objects up by name on every call, so nothing is cached that could dangle. An object
// absent from the scene is skipped, and a hook runs once for each listener component found.
void LapTimeManagerScript::Announce(const std::function<void(LevelListener&)>& hook) const {
    const engine::Scene& scene = gameObject().GetScene();
    for (const char* name : kListenerObjects)
        if (engine::GameObject* object = scene.Find(name))
            for (LevelListener* listener : object->GetComponents<LevelListener>()) hook(*listener);
}

bool LapTimeManagerScript::CheckIfAllBooleanVariablesAreTrueInAList(const std::vector<bool>& list) {
    return std::all_of(list.begin(), list.end(), [](bool b) { return b; });
}

// A null entry counts as not inside, so one missing item makes the answer false.
bool LapTimeManagerScript::CheckIfAllItemsAreInside(const std::vector<BaseItemScript*>& items) {
    return std::all_of(items.begin(), items.end(), [](const BaseItemScript* item) { return item && item->IsInside; });
}

bool LapTimeManagerScript::CheckIfAllItemsAreInsideThisCarsCheckingCollider(int carId) const {
    return CheckIfAllItemsAreInsideThisOrThatCarsCheckingCollider(carId, carId);
}

// Corners of one item may be split between the two vehicles: ids 1, 1, 2, 2 pass for vehicles 1
// and 2. A corner marked kNoCar fails the test, as does one in a third vehicle. With no items the
// answer is true.
bool LapTimeManagerScript::CheckIfAllItemsAreInsideThisOrThatCarsCheckingCollider(int carId1, int carId2) const {
    for (const BaseItemScript* item : ListOfActiveItemScripts)
        for (int id : item->ListOfCarIdsWhereCornersAreInside)
            if (id != carId1 && id != carId2) return false;
    return true;
}

// Not the opposite of the inside query: an item with corner ids 1, 1, 2, 2 is neither wholly
// inside nor wholly outside vehicle 1, and both queries return false.
bool LapTimeManagerScript::CheckIfAllItemsAreOutsideThisCarsCheckingCollider(int carId) const {
    for (const BaseItemScript* item : ListOfActiveItemScripts)
        for (int id : item->ListOfCarIdsWhereCornersAreInside)
            if (id == carId) return false;
    return true;
}

void LapTimeManagerScript::CheckIfCornerColliderSTAYsInsideCheckingCollider(engine::Collider2D& other, int id) {
    SetCarIdOfCorner(other.gameObject(), id);
}

// The report does not say which area was left, so the record is cleared even if another vehicle
// had claimed the corner; that vehicle's next stay report sets it again.
void LapTimeManagerScript::CheckIfCornerColliderEXITsCheckingCollider(engine::Collider2D& other) {
    SetCarIdOfCorner(other.gameObject(), BaseItemScript::kNoCar);
}

void LapTimeManagerScript::SetCarIdOfCorner(const engine::GameObject& corner, int carId) {
    for (BaseItemScript* item : ListOfActiveItemScripts) {
        // Negative when the object is no corner of this item, which is how colliders other than
        // corners are ignored. The index is used directly on the record list, so that list needs
        // an entry for each corner.
        const int index = item->CornerIndexOf(corner);
        if (index >= 0) item->ListOfCarIdsWhereCornersAreInside[index] = carId;
    }
}

}  // namespace game
