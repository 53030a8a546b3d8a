#pragma once

#include <string>

namespace engine {

class ComponentType;

/// The receivers a host message may reach. A host names any object and method it likes, so a
/// message runs only a method the game declared as a host receiver, or the reward method of a
/// reward video the game asked for and the host has not answered yet (each request counts
/// once). Process-wide; main thread only.
class HostReceivers {
public:
    /// Lets any host message run `method` on components of the type named `componentType`.
    static void Declare(const std::string& componentType, const std::string& method);
    /// One answer `method` on the object named `object` is due (a reward video was requested).
    static void ExpectReward(const std::string& object, const std::string& method);
    /// Whether a message for `object`.`method` may run that method of a component of `type`;
    /// a due reward it matches is used up.
    static bool Admits(const std::string& object, const ComponentType& type, const std::string& method);
    /// Drops every due reward (tests; a fresh start).
    static void ForgetRewards();
};

}  // namespace engine
