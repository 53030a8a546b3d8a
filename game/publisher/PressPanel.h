#pragma once

#include "game/publisher/HostPanel.h"

#include <string>

namespace game {

/// A host panel that is also a button: pressing it asks the host to open its page. One class
/// serves the more-games, privacy-policy and account-cancellation panels; each is registered
/// under its own name with its host actions and its receiver.
class PressPanel : public HostPanel {
public:
    /// The host actions of one panel: the query ("SetPolicy"), the receiver the host answers
    /// ("setPolicy") and the action sent on a press ("Policy").
    struct Actions {
        const char* query;
        const char* receiver;
        const char* press;
    };
    static constexpr Actions kMoreGame{"SetMoreGame", "setMoreGame", "MoreGame"};
    static constexpr Actions kPolicy{"SetPolicy", "setPolicy", "Policy"};
    static constexpr Actions kZhuxiao{"SetZhuxiao", "setZhuxiao", "Zhuxiao"};

    explicit PressPanel(Actions actions) : actions_(actions) {}

    /// Set at the first showing, when the press is bound (once, however often it is shown).
    bool FirstEnable = false;

    /// The host's answer, reached under the panel's receiver name: "-1" hides the panel; any
    /// other answer changes nothing.
    void Answer(const std::string& value) { HideOnRefusal(value); }

    static void Declare(engine::TypeBuilder<PressPanel>& t);
    /// Registers the panel kind `name` ("PolicyManager") with its actions.
    static void Register(const std::string& name, Actions actions);

protected:
    const char* QueryAction() const override { return actions_.query; }
    const char* Receiver() const override { return actions_.receiver; }
    void Shown() override;

private:
    Actions actions_;
};

}  // namespace game
