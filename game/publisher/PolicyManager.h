#pragma once

#include "game/publisher/PressPanel.h"

namespace game {

/// The privacy-policy panel: pressing it asks the host to open the privacy policy.
class PolicyManager : public PressPanel {
public:
    /// The host's answer: "-1" hides the panel.
    void setPolicy(const std::string& value) { Answer(value); }

    static void Declare(engine::TypeBuilder<PolicyManager>& t) {
        DeclarePressPanel(t);
        t.Method("setPolicy", &PolicyManager::setPolicy);
    }

protected:
    const char* QueryAction() const override { return "SetPolicy"; }
    const char* Receiver() const override { return "setPolicy"; }
    const char* PressAction() const override { return "Policy"; }
};

}  // namespace game
