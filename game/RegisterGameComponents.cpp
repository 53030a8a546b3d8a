#include "game/RegisterGameComponents.h"

#include "game/audio/RegisterAudioComponents.h"
#include "game/camera/RegisterCameraComponents.h"
#include "game/controls/RegisterControlsComponents.h"
#include "game/framework/RegisterFrameworkComponents.h"
#include "game/level/RegisterLevelComponents.h"
#include "game/menus/RegisterMenusComponents.h"
#include "game/props/RegisterPropsComponents.h"
#include "game/publisher/RegisterPublisherComponents.h"
#include "game/vehicles/RegisterVehiclesComponents.h"

namespace game {

void RegisterGameComponents() {
    // Each folder registers its own; a folder's bases come before the types derived from
    // them (a derived type inherits its base's fields), and registering again changes nothing.
    RegisterFrameworkComponents();
    RegisterPublisherComponents();
    RegisterAudioComponents();
    RegisterLevelComponents();
    RegisterVehiclesComponents();
    RegisterPropsComponents();
    RegisterCameraComponents();
    RegisterControlsComponents();
    RegisterMenusComponents();
}

}  // namespace game
