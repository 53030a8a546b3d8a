#pragma once

#include "game/publisher/PressPanel.h"

namespace game {

/// The more-games panel: pressing it asks the host to open the publisher's other games.
class MoreGameManager : public PressPanel {
public:
    /// The host's answer: "-1" hides the panel.
    void setMoreGame(const std::string& value) { Answer(value); }

    static void Declare(engine::TypeBuilder<MoreGameManager>& t) {
        DeclarePressPanel(t);
        t.Method("setMoreGame", &MoreGameManager::setMoreGame);
    }

protected:
    const char* QueryAction() const override { return "SetMoreGame"; }
    const char* Receiver() const override { return "setMoreGame"; }
    const char* PressAction() const override { return "MoreGame"; }
};

}  // namespace game
