#pragma once

#include <functional>
#include <string>

namespace game {

/// Opens a web or store address in the system's browser or store (the rate and more-games
/// buttons). Tests and headless runs replace the opener so that nothing is launched.
class AddressOpener {
public:
    using Opener = std::function<void(const std::string& address)>;

    /// An empty address is logged and not opened.
    static void Open(const std::string& address);
    /// Replaces the system opener; an empty function restores it.
    static void SetOpener(Opener opener);
};

}  // namespace game
