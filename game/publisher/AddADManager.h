#pragma once

#include "engine/core/ComponentType.h"

namespace game {

/// Makes sure the advert-manager object "ADManager" exists, creating it once per process from
/// the object template "ADManager", and tells the host whether the player entered the home
/// scene for the first time ("HomePage") or came back to it ("ReturnHomePage").
class AddADManager : public engine::Component {
public:
    /// The advert-manager object found or created at creation (null when its template is missing).
    engine::GameObject* aDManager = nullptr;

    void Awake() override;
    /// The actions' own names, addressable by the host; nothing to do.
    void HomePage() {}
    void ReturnHomePage() {}

    static void Declare(engine::TypeBuilder<AddADManager>& t);

private:
    engine::GameObject* CreateManager();
};

}  // namespace game
