#pragma once

#include "engine/core/Engine.h"

#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace tools {

/// Plays scenes with seeded random fingers, keys and host messages and checks every frame:
/// no object with a non-finite pose, no error line in the log, no screen stuck behind the
/// loading screen. A run is fully decided by its seed, so a failure replays.
class Monkey {
public:
    struct Options {
        uint64_t seed = 1;
        std::vector<std::string> scenes;  // visited in turn (the menus of the build list)
        int64_t framesPerVisit = 1800;    // 30 s of play at 60 frames a second
        double wallSeconds = 60;          // stops after the visit that passes this
    };
    struct Report {
        int64_t visits = 0, frames = 0, fingerEvents = 0, keyEvents = 0, hostMessages = 0;
        std::set<std::string> scenesSeen;  // visited or reached by a button
        std::set<std::string> missingScenes;  // asked for by a button, with no file in the content
        int64_t visitsEndedByMissingScene = 0;  // the loading screen stays up after such a request
        std::vector<std::string> findings;
        double wallSeconds = 0;
    };

    explicit Monkey(Options options);
    Report Run();

private:
    void Visit(const std::string& scene, uint64_t seed, Report& report);
    void Poke(engine::Engine& engine, std::mt19937_64& random, Report& report);
    void HostMessage(engine::Engine& engine, std::mt19937_64& random);
    /// One of the visited scenes (the build list's menus), as opposed to a level they lead to.
    bool IsMenu(const std::string& scene) const;

    Options options_;
    std::set<int> fingersDown_;
    std::set<std::string> keysDown_;
};

}  // namespace tools
