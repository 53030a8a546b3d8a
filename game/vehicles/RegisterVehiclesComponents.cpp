/*
 * Enters the vehicle components in the engine's component registry under their names.
 * BaseCarScript goes first because the vehicle entries after it take its address as their base;
 * the helper components that ride on a vehicle are entered without one. A new component here needs
 * both its header above and a Register line below.
 */
#include "game/vehicles/RegisterVehiclesComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/vehicles/BaseCarScript.h"
#include "game/vehicles/BigTruckFlippedScript.h"
#include "game/vehicles/BigTruckScript.h"
#include "game/vehicles/BulldozerFlippedScript.h"
#include "game/vehicles/BulldozerScript.h"
#include "game/vehicles/CaterpillarFlippedScript.h"
#include "game/vehicles/CaterpillarScript.h"
#include "game/vehicles/ColliderForCheckingForkliftScript.h"
#include "game/vehicles/CraneWithHookFlippedScript.h"
#include "game/vehicles/CraneWithHookGrabFlippedScript.h"
#include "game/vehicles/CraneWithHookGrabScript.h"
#include "game/vehicles/CraneWithHookScript.h"
#include "game/vehicles/DroneScript.h"
#include "game/vehicles/DroneWithHookScript.h"
#include "game/vehicles/ExcavatorWithGrabFlippedScript.h"
#include "game/vehicles/ExcavatorWithGrabScript.h"
#include "game/vehicles/ExcavatorWithHookFlippedScript.h"
#include "game/vehicles/ExcavatorWithHookGrabFlippedScript.h"
#include "game/vehicles/ExcavatorWithHookGrabScript.h"
#include "game/vehicles/ExcavatorWithHookScript.h"
#include "game/vehicles/ExcavatorWithTelescopeFlippedScript.h"
#include "game/vehicles/ExcavatorWithTelescopeGrabFlippedScript.h"
#include "game/vehicles/ExcavatorWithTelescopeGrabScript.h"
#include "game/vehicles/ExcavatorWithTelescopeScript.h"
#include "game/vehicles/ExcavatorWithWreckingBallFlippedScript.h"
#include "game/vehicles/ExcavatorWithWreckingBallScript.h"
#include "game/vehicles/ForkliftFlippedScript.h"
#include "game/vehicles/ForkliftScript.h"
#include "game/vehicles/LoadAreaScript.h"
#include "game/vehicles/LongTruckFlippedScript.h"
#include "game/vehicles/LongTruckScript.h"
#include "game/vehicles/PropelScript.h"
#include "game/vehicles/TractorFlippedScript.h"
#include "game/vehicles/TractorScript.h"
#include "game/vehicles/TrailerBackDoorScript.h"
#include "game/vehicles/TrailerScript.h"
#include "game/vehicles/TruckFlippedScript.h"
#include "game/vehicles/TruckScript.h"
#include "game/vehicles/VanFlippedScript.h"
#include "game/vehicles/VanScript.h"

namespace game {

void RegisterVehiclesComponents() {
    auto& registry = engine::ComponentRegistry::Instance();
    // The reference is used by later calls while more types are being added, so the entry it
    // refers to must stay in place throughout.
    auto& base = registry.Register<BaseCarScript>("BaseCarScript");
    // The string is given separately from the type, so renaming the class does not change the
    // registered name, and a mistyped string still compiles.
    registry.Register<TruckScript>("TruckScript", &base);
    registry.Register<TruckFlippedScript>("TruckFlippedScript", &base);
    registry.Register<BigTruckScript>("BigTruckScript", &base);
    registry.Register<BigTruckFlippedScript>("BigTruckFlippedScript", &base);
    // Both long trucks reach BaseCarScript through LongTruckBase, which has no entry of its own:
    // the base given here is the registered one, not the direct C++ parent.
    registry.Register<LongTruckScript>("LongTruckScript", &base);
    registry.Register<LongTruckFlippedScript>("LongTruckFlippedScript", &base);
    registry.Register<VanScript>("VanScript", &base);
    registry.Register<VanFlippedScript>("VanFlippedScript", &base);
    registry.Register<ExcavatorWithGrabScript>("ExcavatorWithGrabScript", &base);
    registry.Register<ExcavatorWithGrabFlippedScript>("ExcavatorWithGrabFlippedScript", &base);
    registry.Register<ExcavatorWithHookScript>("ExcavatorWithHookScript", &base);
    registry.Register<ExcavatorWithHookFlippedScript>("ExcavatorWithHookFlippedScript", &base);
    // The telescope and wrecking-ball excavators share TelescopeArmBase in C++, but that class is
    // not registered here either.
    registry.Register<ExcavatorWithTelescopeScript>("ExcavatorWithTelescopeScript", &base);
    registry.Register<ExcavatorWithTelescopeFlippedScript>("ExcavatorWithTelescopeFlippedScript", &base);
    registry.Register<ExcavatorWithWreckingBallScript>("ExcavatorWithWreckingBallScript", &base);
    registry.Register<ExcavatorWithWreckingBallFlippedScript>("ExcavatorWithWreckingBallFlippedScript", &base);
    // The trailer is entered with the vehicle base, while TrailerBackDoorScript on the next line
    // is not.
    registry.Register<TrailerScript>("TrailerScript", &base);
    registry.Register<TrailerBackDoorScript>("TrailerBackDoorScript");
    // Derives straight from engine::Component and only points at a vehicle, so it is given no
    // base.
    registry.Register<LoadAreaScript>("LoadAreaScript");
    // ForkliftBase is skipped in the same way, and its fields are declared through the
    // DeclareForklift template by each facing.
    registry.Register<ForkliftScript>("ForkliftScript", &base);
    registry.Register<ForkliftFlippedScript>("ForkliftFlippedScript", &base);
    registry.Register<ColliderForCheckingForkliftScript>("ColliderForCheckingForkliftScript");
    registry.Register<BulldozerScript>("BulldozerScript", &base);
    registry.Register<BulldozerFlippedScript>("BulldozerFlippedScript", &base);
    registry.Register<CaterpillarScript>("CaterpillarScript", &base);
    registry.Register<CaterpillarFlippedScript>("CaterpillarFlippedScript", &base);
    registry.Register<TractorScript>("TractorScript", &base);
    registry.Register<TractorFlippedScript>("TractorFlippedScript", &base);
    registry.Register<CraneWithHookScript>("CraneWithHookScript", &base);
    registry.Register<CraneWithHookFlippedScript>("CraneWithHookFlippedScript", &base);
    // The hook grabs are separate entries from the cranes that carry them, and take no vehicle
    // base. The names differ only by the word Grab, so check the second argument when adding or
    // moving a line.
    registry.Register<CraneWithHookGrabScript>("CraneWithHookGrabScript");
    registry.Register<CraneWithHookGrabFlippedScript>("CraneWithHookGrabFlippedScript");
    registry.Register<DroneScript>("DroneScript", &base);
    // Despite its name this entry takes no vehicle base, unlike DroneScript above.
    registry.Register<DroneWithHookScript>("DroneWithHookScript");
    // A plain component that animates sprites and needs no vehicle to run.
    registry.Register<PropelScript>("PropelScript");
    // HookGrab, the common hook code, has no entry here, since its constructor is protected and it
    // is meant to be used through derived classes.
    registry.Register<ExcavatorWithHookGrabScript>("ExcavatorWithHookGrabScript");
    registry.Register<ExcavatorWithHookGrabFlippedScript>("ExcavatorWithHookGrabFlippedScript");
    registry.Register<ExcavatorWithTelescopeGrabScript>("ExcavatorWithTelescopeGrabScript");
    registry.Register<ExcavatorWithTelescopeGrabFlippedScript>("ExcavatorWithTelescopeGrabFlippedScript");
}

}  // namespace game
