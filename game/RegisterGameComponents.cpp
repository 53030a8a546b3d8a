#include "game/RegisterGameComponents.h"

#include "game/controls/RegisterControlsComponents.h"
#include "game/framework/RegisterFrameworkComponents.h"
#include "game/level/RegisterLevelComponents.h"
#include "game/menus/RegisterMenusComponents.h"
#include "game/publisher/PublisherReceivers.h"
#include "game/vehicles/RegisterVehiclesComponents.h"

namespace game {

void RegisterGameComponents() {
    // Bases before the types derived from them (a derived type inherits its base's fields).
    RegisterFrameworkComponents();
    RegisterLevelComponents();
    RegisterVehiclesComponents();
    RegisterControlsComponents();
    RegisterMenusComponents();
    PublisherReceivers::Declare();
}

}  // namespace game
