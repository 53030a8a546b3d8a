/*
 * Sends every address through one replaceable function, which only logs until another is
 * installed.
 */
#include "game/publisher/AddressOpener.h"

#include "engine/core/Log.h"

#include <SDL_misc.h>

namespace game {

namespace {

void LogOnly(const std::string& address) {
    engine::Log::Write("AddressOpener: not opened outside the game: " + address);
}

AddressOpener::Opener& CurrentOpener() {
    // Built on first use, so it is ready however early Open or SetOpener is called.
    static AddressOpener::Opener opener = LogOnly;
    return opener;
}

}  // namespace

void AddressOpener::Open(const std::string& address) {
    if (address.empty()) {
        engine::Log::Write("AddressOpener: no address set; nothing opened");
        return;
    }
    CurrentOpener()(address);
}

// Calling an empty std::function throws, so LogOnly takes its place.
void AddressOpener::SetOpener(Opener opener) { CurrentOpener() = opener ? std::move(opener) : Opener(LogOnly); }

AddressOpener::Opener AddressOpener::SystemOpener() {
    return [](const std::string& address) {
        // SDL_OpenURL returns 0 on success.
        if (SDL_OpenURL(address.c_str()) != 0) engine::Log::Write("AddressOpener: cannot open " + address);
    };
}

}  // namespace game
