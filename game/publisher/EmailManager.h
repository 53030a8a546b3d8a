#pragma once

#include "game/publisher/HostPanel.h"

namespace engine {
class Text;
}

namespace game {

/// The customer-service mail panel: the host supplies the mailbox's local part, the domain is
/// the publisher's setting. Its button is switched off; the line is only read.
class EmailManager : public HostPanel {
public:
    /// The text showing the address.
    engine::Text* EmailNum = nullptr;

    /// The host's answer: "-1" hides the panel; a valid local part shows the address. Anything
    /// else (a blank, an at sign, markup ...) is refused with a log line, the text kept as it is.
    void setEmail(const std::string& value);

    /// True for a mailbox local part we are willing to show: 1 to 64 letters, digits and
    /// ". _ - +", no leading, trailing or doubled dot.
    static bool IsLocalPart(const std::string& value);

    static void Declare(engine::TypeBuilder<EmailManager>& t);

protected:
    const char* QueryAction() const override { return "SetEmail"; }
    const char* Receiver() const override { return "setEmail"; }
    void Shown() override;
};

}  // namespace game
