// What recording a run costs a frame: an engine frame of a level scene with and without the
// run recorder journaling it to disk, for a player who touches a button now and then and for
// one who drags a finger all the time (a move event every frame). The difference against the
// 16.7 ms of a frame at 60 frames a second is the recording's share of a frame; the counter
// journal_bytes_per_frame is what the journal grows by.
#include "engine/core/Engine.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/level/RunRecorder.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

constexpr float kDt = 1.0f / 60.0f;

enum class Player { Still, Taps, Drags };

// The player's input of frame `frame`: taps press and lift a finger every tenth of a second.
void Touch(engine::Input& input, Player player, int64_t frame) {
    engine::PointerEvent e;
    e.position = {300.0f + static_cast<float>(frame % 100), 500.5f};
    if (player == Player::Taps && frame % 6 == 0) {
        e.type = frame % 12 == 0 ? engine::PointerEvent::Type::Down : engine::PointerEvent::Type::Up;
        input.QueuePointer(e);
    } else if (player == Player::Drags) {
        e.type = frame == 0 ? engine::PointerEvent::Type::Down : engine::PointerEvent::Type::Move;
        input.QueuePointer(e);
    }
}

void LevelFrames(benchmark::State& state, bool recording, Player player) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "sitecrew-run-bench";
    ::setenv("SITECREW_PREFS", (folder / "prefs.json").c_str(), 1);
    {
        engine::Engine engine;
        if (recording) engine.AddSystem(std::make_unique<game::RunRecorder>(engine, game::RunRecorder::Options{kDt, true}));
        engine.SetSceneSource([](const std::string& name, std::string&) {
            auto scene = std::make_unique<engine::Scene>(name);
            scene->CreateObject("LapTimeManager");
            return scene;
        });
        engine.LoadSceneNow("1-1");
        int64_t frame = 0;
        for (auto _ : state) {
            Touch(engine.GetInput(), player, frame++);
            engine.Frame(kDt);
        }
        std::error_code ec;
        const auto bytes = std::filesystem::file_size(folder / "runs" / "attempt.txt", ec);
        if (recording && !ec) state.counters["journal_bytes_per_frame"] = static_cast<double>(bytes) / static_cast<double>(frame);
    }
    engine::PlayerPrefs::Shutdown();
    std::filesystem::remove_all(folder);
    ::unsetenv("SITECREW_PREFS");
}

}  // namespace

BENCHMARK_CAPTURE(LevelFrames, bare_frame_taps, false, Player::Taps);
BENCHMARK_CAPTURE(LevelFrames, recorded_frame_no_input, true, Player::Still);
BENCHMARK_CAPTURE(LevelFrames, recorded_frame_taps, true, Player::Taps);
BENCHMARK_CAPTURE(LevelFrames, bare_frame_drags, false, Player::Drags);
BENCHMARK_CAPTURE(LevelFrames, recorded_frame_drags, true, Player::Drags);

BENCHMARK_MAIN();
