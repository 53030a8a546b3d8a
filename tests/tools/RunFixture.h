// Shared by the run tests: a player's folder of the test's own and a level played the way the
// game reaches and plays it.
#pragma once

#include "app/Bootstrap.h"
#include "engine/core/Engine.h"
#include "engine/input/InputScript.h"
#include "engine/io/ContentPaths.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/level/LevelRecords.h"
#include "game/level/RunRecorder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace runtest {

namespace fs = std::filesystem;
using engine::InputScript;

inline constexpr float kDt = 1.0f / 60.0f;
inline constexpr int64_t kMaxLevelFrames = 2 * 60 * 60;

// A folder of the test's own holding the stored preferences (and so the runs beside them).
class PlayerFolder {
public:
    PlayerFolder() {
        std::string pattern = (fs::temp_directory_path() / "sitecrew-runs-XXXXXX").string();
        folder_ = mkdtemp(pattern.data());
        ::setenv("SITECREW_PREFS", (folder_ / "prefs.json").c_str(), 1);
        engine::PlayerPrefs::Shutdown();
    }
    ~PlayerFolder() {
        engine::PlayerPrefs::Shutdown();
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
        ::unsetenv("SITECREW_PREFS");
    }
    PlayerFolder(const PlayerFolder&) = delete;
    PlayerFolder& operator=(const PlayerFolder&) = delete;
    const fs::path& Path() const { return folder_; }

private:
    fs::path folder_;
};

inline InputScript Solution(const std::string& scene) {
    InputScript script;
    std::string error;
    EXPECT_TRUE(script.LoadFile(engine::ContentPaths::Root() + "/replays/" + scene + ".txt", error)) << error;
    return script;
}

inline std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Plays `script` in `scene` as the game gets there: the main menu runs `menuFrames` frames,
// then the level is loaded at the end of a frame, as a button would load it, and played until
// its goal (or `stopAfter` frames, or `atFrame` returns false after a frame).
struct GameLikePlay {
    std::string scene;
    engine::Vec2 screen{1280, 720};
    int64_t menuFrames = 37;
    int64_t stopAfter = kMaxLevelFrames;
    std::function<bool(engine::Engine&, int64_t frame)> atFrame = nullptr;
};

inline void PlayLikeTheGame(const GameLikePlay& play, const InputScript& script) {
    engine::Engine engine;
    app::BootOptions boot;
    boot.width = static_cast<int>(play.screen.x);
    boot.height = static_cast<int>(play.screen.y);
    boot.storeRuns = true;
    app::Bootstrap::Configure(engine, boot);
    game::LevelRecords::StoreLevelChoice(1, 1);
    ASSERT_TRUE(engine.LoadSceneNow("MenuMain"));
    for (int64_t i = 0; i < play.menuFrames; ++i) engine.Frame(kDt);
    engine.LoadScene(play.scene);
    engine.Frame(kDt);
    ASSERT_EQ(engine.ActiveScene().Name(), play.scene);
    const game::RunRecorder* recorder = engine.GetSystem<game::RunRecorder>();
    ASSERT_TRUE(recorder && recorder->Recording());
    for (int64_t frame = 0; frame < play.stopAfter && recorder->Recording(); ++frame) {
        script.Feed(frame, engine.GetInput());
        engine.Frame(kDt);
        if (play.atFrame && !play.atFrame(engine, frame)) break;
    }
}

}  // namespace runtest
