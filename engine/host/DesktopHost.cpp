#include "engine/host/DesktopHost.h"

#include "engine/core/Log.h"

#include <memory>

namespace engine {

DesktopHost::DesktopHost(HostSettings settings) : settings_(std::move(settings)) {}

std::unique_ptr<DesktopHost> DesktopHost::FromContent() {
    return std::make_unique<DesktopHost>(HostSettings::FromContent());
}

void DesktopHost::Invoke(const std::string& action, const std::vector<std::string>& args) {
    std::string line = "Host call: " + action + "(";
    for (size_t i = 0; i < args.size(); ++i) line += (i ? ", \"" : "\"") + args[i] + "\"";
    Log::Write(line + ")");

    // Only reward videos get an answer. Panel queries (object, method, value) stay
    // unanswered: a desktop has no customer-service mail, policy page or account service.
    if (!settings_.answerRewards) return;
    auto it = settings_.rewards.find(action);
    if (it != settings_.rewards.end()) it->second.Post(action, args);
}

}  // namespace engine
