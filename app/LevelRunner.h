#pragma once

#include "engine/core/Engine.h"
#include "engine/input/InputScript.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace app {

/// Plays a scene headless with a fixed frame time and an input script, watching the log:
/// the engine behind the level runner tool and the replay tests.
class LevelRunner {
public:
    struct Options {
        std::string scene;
        int64_t frames = 600;
        float frameTime = 1.0f / 60.0f;
        /// Played as recorded: its screen, stored preferences and game clock are put in place
        /// before its first frame (its frame time and length are the caller's to take).
        const engine::InputScript* script = nullptr;
        /// Store runs as the game does (the attempt journal, best runs beside best times).
        bool storeRuns = false;
        /// Log lines containing any of these are recorded with their frame.
        std::vector<std::string> watch;
        /// Stop as soon as a line containing this appears (empty: run all frames).
        std::string until;
        /// Called with the engine and the frame number after every frame (tools trace objects).
        std::function<void(engine::Engine&, int64_t)> afterFrame;
        /// Called with the engine after the last frame, before it is torn down (tests look
        /// at the scene here).
        std::function<void(engine::Engine&)> atEnd;
    };
    struct Sighting {
        int64_t frame;
        double gameSeconds;
        std::string line;
    };
    struct Result {
        bool loaded = false;
        int64_t frames = 0;
        double gameSeconds = 0;
        double wallSeconds = 0;
        bool untilSeen = false;
        std::vector<Sighting> sightings;
        /// Where the run ended, for scripts that check it: the active scene, the dialog still
        /// open ("" for none) and whether a loading screen still covers the screen.
        std::string finalScene;
        std::string openDialog;
        bool loadingScreenShown = false;
        /// Speed of play against real time (game seconds per wall second).
        double SpeedFactor() const { return wallSeconds > 0 ? gameSeconds / wallSeconds : 0; }
        /// The run in lines; the last ones are "final scene: NAME", "dialog: NAME|none" and
        /// "loading screen: shown|hidden".
        std::string Summary(const std::string& scene) const;
    };

    static Result Run(const Options& options);
};

}  // namespace app
