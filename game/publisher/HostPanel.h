#pragma once

#include "engine/core/ComponentType.h"

#include <string>

namespace game {

/// A small panel whose content the host supplies (customer-service mail, more games, privacy
/// policy, account cancellation). Each time it is shown it asks the host whether it is to be
/// shown, naming its own object and its receiver; the host answers "-1" to hide it.
class HostPanel : public engine::Component {
public:
    /// The value sent with the query.
    std::string TestValue = "-1";

    void OnEnable() override;

    /// Host call of `action` with (objectName, methodName, value).
    static void ShowAD(const std::string& action, const std::string& objectName, const std::string& methodName,
                       const std::string& value);
    /// Host call of `action` with no arguments.
    static void ShowAD(const std::string& action);

protected:
    /// The query's action name ("SetEmail") and the receiver the host answers ("setEmail").
    virtual const char* QueryAction() const = 0;
    virtual const char* Receiver() const = 0;
    /// After each query.
    virtual void Shown() = 0;
    /// For an answer "-1": logs and hides the panel, returning true.
    bool HideOnRefusal(const std::string& value);

    template <class C>
    static void DeclarePanel(engine::TypeBuilder<C>& t) {
        t.Field("TestValue", static_cast<std::string C::*>(&HostPanel::TestValue));
    }
};

}  // namespace game
