#include "game/level/LapTimeManagerScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/render/ScreenSleep.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "game/camera/CameraScript.h"
#include "game/controls/TouchManagerScript.h"
#include "game/level/BaseItemScript.h"
#include "game/publisher/InterstitialAndRating.h"
#include "game/vehicles/BaseCarScript.h"

#include <algorithm>

namespace game {

namespace {

// Levels play a little slower than real time.
constexpr float kLevelTimeScale = 0.8f;

template <class C>
C* FindComponentOn(const engine::Scene& scene, const std::string& objectName) {
    engine::GameObject* object = scene.Find(objectName);
    return object ? object->GetComponent<C>() : nullptr;
}

}  // namespace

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
    engine::Time::setTimeScale(kLevelTimeScale);
    const engine::Scene& scene = gameObject().GetScene();
    ScriptForCamera = FindComponentOn<CameraScript>(scene, "Main Camera");
    TouchManager = FindComponentOn<TouchManagerScript>(scene, "TouchManager");
    if (!ScriptForCamera) engine::Log::Write("LapTimeManagerScript: no CameraScript on \"Main Camera\"");
    if (!TouchManager) engine::Log::Write("LapTimeManagerScript: no TouchManagerScript on \"TouchManager\"");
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
    levelInitialized_ = true;
    for (engine::GameObject* car : ListOfActiveCarObjects) {
        BaseCarScript* script = car ? car->GetComponent<BaseCarScript>() : nullptr;
        if (!script) engine::Log::Write("LapTimeManagerScript: a listed vehicle carries no BaseCarScript");
        ListOfActiveCarScripts.push_back(script);
    }
    CurrentlyActiveAndInputEnabledCarScript =
        CurrentlyActiveAndInputEnabledCar ? CurrentlyActiveAndInputEnabledCar->GetComponent<BaseCarScript>() : nullptr;
    for (engine::GameObject* item : ListOfActiveItemObjects) {
        BaseItemScript* script = item ? item->GetComponent<BaseItemScript>() : nullptr;
        if (!script) {
            // Skipped rather than kept as a hole, so every query may walk the list unguarded.
            engine::Log::Write("LapTimeManagerScript: a listed item carries no BaseItemScript; it is left out");
            continue;
        }
        ListOfActiveItemScripts.push_back(script);
    }
    for (BaseCarScript* car : ListOfActiveCarScripts) {
        engine::GameObject* button = nullptr;
        if (car && TouchManager && car->Id >= 0 && car->Id < static_cast<int>(TouchManager->ListOfCarBtns.size()))
            button = TouchManager->ListOfCarBtns[car->Id];
        if (button)
            button->SetActive(true);
        else
            engine::Log::Write("LapTimeManagerScript: no car button for a listed vehicle");
        ListOfActiveCarBtnObjects.push_back(button);
    }
    if (ScriptForCamera && CurrentlyActiveAndInputEnabledCar) ScriptForCamera->InitCamera(*CurrentlyActiveAndInputEnabledCar);
    if (TouchManager && CurrentlyActiveAndInputEnabledCarScript)
        TouchManager->SetInputButtonsAndSetCamera(CurrentlyActiveAndInputEnabledCarScript->Id);
    else
        engine::Log::Write("LapTimeManagerScript: no first vehicle to hand the controls to");
}

void LapTimeManagerScript::SetAllCarInputEnablesFalse() {
    for (BaseCarScript* car : ListOfActiveCarScripts)
        if (car) car->InputEnabled = false;
}

bool LapTimeManagerScript::CheckIfAllBooleanVariablesAreTrueInAList(const std::vector<bool>& list) {
    return std::all_of(list.begin(), list.end(), [](bool b) { return b; });
}

bool LapTimeManagerScript::CheckIfAllItemsAreInside(const std::vector<BaseItemScript*>& items) {
    return std::all_of(items.begin(), items.end(), [](const BaseItemScript* item) { return item && item->IsInside; });
}

bool LapTimeManagerScript::CheckIfAllItemsAreInsideThisCarsCheckingCollider(int carId) const {
    return CheckIfAllItemsAreInsideThisOrThatCarsCheckingCollider(carId, carId);
}

bool LapTimeManagerScript::CheckIfAllItemsAreInsideThisOrThatCarsCheckingCollider(int carId1, int carId2) const {
    for (const BaseItemScript* item : ListOfActiveItemScripts)
        for (int id : item->ListOfCarIdsWhereCornersAreInside)
            if (id != carId1 && id != carId2) return false;
    return true;
}

bool LapTimeManagerScript::CheckIfAllItemsAreOutsideThisCarsCheckingCollider(int carId) const {
    for (const BaseItemScript* item : ListOfActiveItemScripts)
        for (int id : item->ListOfCarIdsWhereCornersAreInside)
            if (id == carId) return false;
    return true;
}

void LapTimeManagerScript::CheckIfCornerColliderSTAYsInsideCheckingCollider(engine::Collider2D& other, int id) {
    SetCarIdOfCorner(other.gameObject(), id);
}

void LapTimeManagerScript::CheckIfCornerColliderEXITsCheckingCollider(engine::Collider2D& other) {
    SetCarIdOfCorner(other.gameObject(), BaseItemScript::kNoCar);
}

void LapTimeManagerScript::SetCarIdOfCorner(const engine::GameObject& corner, int carId) {
    for (BaseItemScript* item : ListOfActiveItemScripts) {
        const int index = item->CornerIndexOf(corner);
        if (index >= 0) item->ListOfCarIdsWhereCornersAreInside[index] = carId;
    }
}

}  // namespace game
