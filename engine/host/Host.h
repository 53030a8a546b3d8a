#pragma once

#include <string>
#include <vector>

namespace engine {

/// The native side of the game's host bridge: the activity that runs adverts, reward videos
/// and the publisher's panels on a phone, or a stand-in elsewhere. Calls are fire-and-forget;
/// a host answers, if at all, with Engine::PostMessage(object, method, value).
class Host {
public:
    virtual ~Host() = default;
    /// Invokes the host method `action` with 0, 1 or 3 string arguments. May throw; the
    /// bridge drops every failure.
    virtual void Invoke(const std::string& action, const std::vector<std::string>& args) = 0;
};

}  // namespace engine
