/*
 * Carries the exchange between a panel and the host: activation sends a query naming this object
 * and its receiver, and a refusal that comes back switches the panel off.
 */
#include "game/publisher/HostPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/host/HostBridge.h"

namespace game {

void HostPanel::OnEnable() {
    ShowAD(QueryAction(), gameObject().Name(), Receiver(), TestValue);
    Shown();
}

void HostPanel::ShowAD(const std::string& action, const std::string& objectName, const std::string& methodName,
                       const std::string& value) {
    engine::HostBridge::Call(action, {objectName, methodName, value});
}

void HostPanel::ShowAD(const std::string& action) { engine::HostBridge::Call(action); }

// True tells the receiver to stop, as the value was a refusal and not content. Deactivating does
// not end the exchange: the next activation runs OnEnable and asks again.
bool HostPanel::HideOnRefusal(const std::string& value) {
    if (value != "-1") return false;
    engine::Log::Write("隐藏" + gameObject().Name());
    gameObject().SetActive(false);
    return true;
}

}  // namespace game
