/*
 * Logs each host call, then looks the action up in the configured tables and posts the replies
 * found there. An action found in no table is only logged.
 */
#include "engine/host/DesktopHost.h"

#include "engine/core/Log.h"

#include <memory>

namespace engine {

DesktopHost::DesktopHost(HostSettings settings) : settings_(std::move(settings)) {}

std::unique_ptr<DesktopHost> DesktopHost::FromContent() {
    return std::make_unique<DesktopHost>(HostSettings::FromContent());
}

void DesktopHost::Invoke(const std::string& action, const std::vector<std::string>& args) {
    // Builds a line such as Host call: Name("a", "b"), with the comma placed before every argument
    // but the first.
    std::string line = "Host call: " + action + "(";
    for (size_t i = 0; i < args.size(); ++i) line += (i ? ", \"" : "\"") + args[i] + "\"";
    Log::Write(line + ")");

    // Panel queries and notes are answered from the settings; reward videos as the player set.
    if (auto it = settings_.answers.find(action); it != settings_.answers.end()) it->second.Post(action, args);
    // An action listed both here and in answers gets two messages, the general answer first.
    const auto& replies = settings_.answerRewards ? settings_.rewards : settings_.refusals;
    if (auto it = replies.find(action); it != replies.end()) it->second.Post(action, args);
}

}  // namespace engine
