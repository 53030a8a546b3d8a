#pragma once

#include "engine/host/Host.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

/// The game's one channel to its host. Every call is fire-and-forget: with no host set, or
/// when the host fails, the call does nothing and the caller goes on. Main thread only.
class HostBridge {
public:
    /// Invokes `action` on the host with `args` (0, 1 or 3 strings); never throws.
    static void Call(const std::string& action, const std::vector<std::string>& args = {});
    /// Replaces the host; null removes it (calls are then dropped).
    static void SetHost(std::unique_ptr<Host> host);
    /// The host in use, or null.
    static Host* GetHost();
};

}  // namespace engine
