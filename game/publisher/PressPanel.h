#pragma once

#include "game/publisher/HostPanel.h"

namespace game {

/// A host panel that is also a button: pressing it asks the host to open its page.
class PressPanel : public HostPanel {
public:
    /// Set at the first showing, when the press is bound (once, however often it is shown).
    bool FirstEnable = false;

protected:
    /// The action sent on a press ("MoreGame").
    virtual const char* PressAction() const = 0;
    void Shown() override;
    /// The receiver's step: "-1" hides the panel; any other answer changes nothing.
    void Answer(const std::string& value) { HideOnRefusal(value); }

    template <class C>
    static void DeclarePressPanel(engine::TypeBuilder<C>& t) {
        DeclarePanel(t);
        t.Field("FirstEnable", static_cast<bool C::*>(&PressPanel::FirstEnable));
    }
};

}  // namespace game
