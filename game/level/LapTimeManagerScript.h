#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "game/level/ControlState.h"
#include "game/level/LevelTable.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Collider2D;
class GameObject;
}  // namespace engine

namespace game {

class BaseItemScript;
class CameraScript;
class LevelListener;
class LevelVehicle;

/// The hub of a level scene, on the object "LapTimeManager": which world and level this is,
/// the level's vehicles and items, the vehicle the player drives, the control state and the
/// level's outcome. It answers the item-placement queries and keeps the per-corner load-area
/// records. It knows nothing of the HUD or the camera: it announces its moments to the
/// LevelListener components on "Main Camera" and "TouchManager", in that order.
class LapTimeManagerScript : public engine::Component {
public:
    /// The level camera; it makes itself known here when it is created ("Main Camera"). The
    /// level never calls it; the HUD frames it through this reference.
    CameraScript* ScriptForCamera = nullptr;
    /// What the player holds and presses: written by the HUD, copied by the active vehicle.
    ControlState Controls;
    /// The goal dialog is due or open: set once the goal rule held. Vehicles brake instead of
    /// freezing their wheels from then on.
    bool LevelCompleted = false;
    /// A failure was announced; later announcements are ignored.
    bool LevelFailed = false;
    /// One-shot latches for mid-level prompts: test, set, and prompt only if it was false.
    bool Phase1 = false;
    bool Phase2 = false;
    /// World (1 to 9) and level (1 to 12) of this scene; scene data, never written at run time.
    int WorldNumber = 1;
    int LevelNumber = 1;
    /// Levels of each world, index world - 1; filled at creation.
    LevelTable::LevelsPerWorld arrOfMaxNumberOfLevelsInWorld{};
    /// The level's vehicles in the author's order; the destroy button removes entries.
    std::vector<engine::GameObject*> ListOfActiveCarObjects;
    /// The vehicle the player drives now (scene data for the first one).
    engine::GameObject* CurrentlyActiveAndInputEnabledCar = nullptr;
    /// Vehicle components, parallel to ListOfActiveCarObjects.
    std::vector<LevelVehicle*> ListOfActiveCarScripts;
    LevelVehicle* CurrentlyActiveAndInputEnabledCarScript = nullptr;
    /// Car buttons shown on the HUD, parallel to the vehicle lists.
    std::vector<engine::GameObject*> ListOfActiveCarBtnObjects;
    /// The level's cargo items (scene data) and their components, in parallel.
    std::vector<engine::GameObject*> ListOfActiveItemObjects;
    std::vector<BaseItemScript*> ListOfActiveItemScripts;
    /// Index of the physics layer "Item"; hooks grab only bodies on it.
    int layerItem = -1;

    static void Declare(engine::TypeBuilder<LapTimeManagerScript>& t);

    /// Creation: hides the banner, sets the time scale to 0.8, fills the level table and looks
    /// up the item layer.
    void Awake() override;
    /// The screen stays awake while a level is being played.
    void OnEnable() override;
    void OnDisable() override;
    /// Runs InitializeLevel before the first frame.
    void Start() override;

    /// Collects vehicle and item components, then announces the level start: the camera
    /// goes to the first vehicle, the HUD shows one car button per vehicle (in list order)
    /// and hands the first vehicle the input.
    void InitializeLevel();
    /// Takes input away from every listed vehicle.
    void SetAllCarInputEnablesFalse();
    /// A listed vehicle is being destroyed: its position leaves the three vehicle lists, and
    /// it stops being the active one (nobody drives until a car button is pressed).
    void ForgetVehicle(const LevelVehicle& vehicle);

    // --- The level's outcome and prompts, announced to the listeners ---
    /// The goal rule holds (or the level is skipped): sets LevelCompleted and announces it.
    void CompleteLevel();
    /// A failure is over (the crash shake ended): announced once, later calls do nothing.
    void FailLevel();
    /// Shows a mid-level prompt through the HUD.
    void ShowPrompt(const std::string& text, bool pointAtDestroyButton);

    // --- Placement queries; none of them changes anything. ---
    /// Every entry is true (an empty list is).
    static bool CheckIfAllBooleanVariablesAreTrueInAList(const std::vector<bool>& list);
    /// Every item's IsInside is true (an empty list is).
    static bool CheckIfAllItemsAreInside(const std::vector<BaseItemScript*>& items);
    /// Every corner of every item of the level lies in the load area of vehicle carId.
    bool CheckIfAllItemsAreInsideThisCarsCheckingCollider(int carId) const;
    /// Every corner of every item of the level lies in the load area of carId1 or carId2.
    bool CheckIfAllItemsAreInsideThisOrThatCarsCheckingCollider(int carId1, int carId2) const;
    /// No corner of any item of the level lies in the load area of carId.
    bool CheckIfAllItemsAreOutsideThisCarsCheckingCollider(int carId) const;

    // --- Load-area reports, from the vehicles' load-area triggers. ---
    /// `other` stays inside the load area of vehicle `id`: if it is an item corner, that
    /// corner now lies in vehicle `id`. Other colliders are ignored.
    void CheckIfCornerColliderSTAYsInsideCheckingCollider(engine::Collider2D& other, int id);
    /// `other` left a load area: if it is an item corner, it now lies in no load area.
    void CheckIfCornerColliderEXITsCheckingCollider(engine::Collider2D& other);

private:
    void Announce(const std::function<void(LevelListener&)>& hook) const;
    void SetCarIdOfCorner(const engine::GameObject& corner, int carId);
    bool levelInitialized_ = false;
};

}  // namespace game
