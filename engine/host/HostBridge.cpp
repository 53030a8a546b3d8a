#include "engine/host/HostBridge.h"

namespace engine {

namespace {
std::unique_ptr<Host>& Current() {
    static std::unique_ptr<Host> host;
    return host;
}
}  // namespace

void HostBridge::Call(const std::string& action, const std::vector<std::string>& args) {
    Host* host = Current().get();
    if (!host) return;
    try {
        host->Invoke(action, args);
    } catch (...) {
        // The game never depends on the host: a failed call counts as made.
    }
}

void HostBridge::SetHost(std::unique_ptr<Host> host) { Current() = std::move(host); }

Host* HostBridge::GetHost() { return Current().get(); }

}  // namespace engine
