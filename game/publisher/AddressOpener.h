#pragma once

#include <functional>
#include <string>

namespace game {

/// Opens a web or store address in the system's browser or store (the rate and more-games
/// buttons). Only the game itself opens anything outside the process: until it installs the
/// system opener, an address is logged and not opened, so tools, tests and headless runs
/// never launch a browser.
class AddressOpener {
public:
    using Opener = std::function<void(const std::string& address)>;

    /// An empty address is logged and not opened.
    static void Open(const std::string& address);
    /// Replaces the opener; an empty function restores the default, which opens nothing.
    static void SetOpener(Opener opener);
    /// Hands the address to the system (the game's executable installs it).
    static Opener SystemOpener();
};

}  // namespace game
