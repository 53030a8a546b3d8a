#include "game/publisher/PressPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"

namespace game {

void PressPanel::Shown() {
    if (FirstEnable) return;
    FirstEnable = true;
    engine::Button* button = gameObject().GetComponent<engine::Button>();
    if (!button) {
        engine::Log::Write("HostPanel: \"" + gameObject().Path() + "\" has no button; it cannot be pressed");
        return;
    }
    button->AddOnClick([action = std::string(PressAction())] { ShowAD(action); });
}

}  // namespace game
