/*
 * Binds a panel's press to its host action at the first showing, and registers one class under
 * several component names, each with its own actions and receiver.
 */
#include "game/publisher/PressPanel.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"

namespace game {

void PressPanel::Shown() {
    if (FirstEnable) return;
    // Set before the button lookup, so a panel without a button logs this once and not at every
    // showing.
    FirstEnable = true;
    engine::Button* button = gameObject().GetComponent<engine::Button>();
    if (!button) {
        engine::Log::Write("HostPanel: \"" + gameObject().Path() + "\" has no button; it cannot be pressed");
        return;
    }
    // The handler owns a copy of the action text and holds no reference to the panel.
    button->AddOnClick([action = std::string(actions_.press)] { ShowAD(action); });
}

void PressPanel::Declare(engine::TypeBuilder<PressPanel>& t) {
    DeclarePanel(t);
    t.Field("FirstEnable", &PressPanel::FirstEnable);
}

void PressPanel::Register(const std::string& name, Actions actions) {
    engine::ComponentType& type = engine::ComponentRegistry::Instance().Register<PressPanel>(
        name, [actions] { return std::make_unique<PressPanel>(actions); });
    if (!type.FindMethod(actions.receiver)) engine::TypeBuilder<PressPanel>(type).Method(actions.receiver, &PressPanel::Answer);
}

}  // namespace game
