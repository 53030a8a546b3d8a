#pragma once

#include "engine/core/ComponentType.h"

#include <string>
#include <vector>

namespace engine {
class Button;
}

namespace game {

/// Binds buttons to action names: a press of any button of an entry tells the host that
/// entry's name. A button listed in several entries sends each entry's name on one press.
class ButtonOpenAD : public engine::Component {
public:
    /// One entry: an action name and its buttons.
    struct Buttons {
        std::string ysNames;
        bool mask = false;        // not used
        bool showBanner = false;  // not used
        std::vector<engine::Button*> button;
    };

    /// The entries (code may add to them before creation).
    std::vector<Buttons> buttons;
    /// Scene data: pairs of an action name and a button, at the same position in both lists;
    /// each pair becomes one entry of `buttons` at creation.
    std::vector<std::string> ysNames;
    std::vector<engine::Button*> button;

    void Awake() override;

    static void Declare(engine::TypeBuilder<ButtonOpenAD>& t);
};

}  // namespace game
