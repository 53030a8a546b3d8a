/*
 * Records each call before it may throw or answer, so failed calls also appear in the list.
 */
#include "engine/host/RecordingHost.h"

#include <stdexcept>

namespace engine {

void RecordingHost::Invoke(const std::string& action, const std::vector<std::string>& args) {
    calls_.push_back({action, args});
    if (throwing_) throw std::runtime_error("host failure: " + action);
    auto it = answers_.find(action);
    if (it != answers_.end()) it->second.Post(action, args);
}

}  // namespace engine
