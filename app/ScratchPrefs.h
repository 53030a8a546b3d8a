#pragma once

#include <string>

namespace app {

/// For the tools: unless SITECREW_PREFS already names a file, stored preferences go to a fresh
/// temporary file for the tool's lifetime, so a replay neither reads nor overwrites the
/// player's real progress, and every run starts from the same empty store.
class ScratchPrefs {
public:
    ScratchPrefs();
    ~ScratchPrefs();
    ScratchPrefs(const ScratchPrefs&) = delete;
    ScratchPrefs& operator=(const ScratchPrefs&) = delete;

private:
    std::string folder_;  // empty when the caller chose the file
};

}  // namespace app
