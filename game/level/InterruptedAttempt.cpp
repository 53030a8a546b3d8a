/*
 * Decides whether a run journal left on disk can be continued. Find reads it, cuts a torn last
 * line, parses it and tests the result; a reason against it sends the file through SetAside.
 * Discard instead turns a usable attempt into its level's last attempt.
 */
#include "game/level/InterruptedAttempt.h"

#include "engine/core/Log.h"
#include "engine/io/ContentPaths.h"
#include "engine/storage/AtomicFile.h"
#include "game/level/RunFiles.h"

#include <cstdio>
#include <filesystem>

namespace game {

namespace {

// Returns the first reason against continuing; an empty string means none, and Find relies on
// that.
std::string Unusable(const engine::InputScript& attempt, float frameTime) {
    const engine::InputScript::Setting& s = attempt.GetSetting();
    const auto scene = engine::ContentPaths::File("scenes", s.scene, ".json");
    std::error_code ec;
    if (s.scene.empty() || !scene || !std::filesystem::exists(*scene, ec)) return "it names no scene of the game";
    if (!s.frameTime || *s.frameTime != frameTime) return "it was played at another frame time";
    if (!s.screen || !s.clock || s.frames < 0) return "it lacks its screen, clock or length";
    if (s.goal) return "it reached its goal";
    // The product is taken in double. At a frame time of 0.02, 180000 frames pass and 180001 do
    // not.
    if (static_cast<double>(s.frames) * frameTime > InterruptedAttempt::kLongestSeconds) return "it is longer than an hour of play";
    return "";
}

void SetAside(const std::string& why) {
    const std::string path = RunFiles::AttemptPath();
    engine::Log::Write("Runs: the interrupted attempt cannot be continued (" + why + "); kept as " + path + ".unusable");
    // Removal is the fallback when the rename fails, as it can where an earlier .unusable file
    // exists; a journal left in place would be found again at the next start.
    if (std::rename(path.c_str(), (path + ".unusable").c_str()) != 0) {
        std::string error;
        if (!engine::AtomicFile::Remove(path, error)) engine::Log::Write("Runs: " + error);
    }
}

}  // namespace

std::optional<engine::InputScript> InterruptedAttempt::Find(float frameTime) {
    std::error_code ec;
    if (!std::filesystem::exists(RunFiles::AttemptPath(), ec)) return std::nullopt;
    std::string why;
    // If the text holds no newline at all, the cut below erases everything, since npos + 1 wraps
    // to 0.
    std::optional<std::string> text = RunFiles::ReadText(RunFiles::AttemptPath(), why);
    // A kill in the middle of a write tears only the last line, which belongs to the frame the
    // journal does not count as complete.
    if (text && !text->empty() && text->back() != '\n') text->erase(text->find_last_of('\n') + 1);
    std::optional<engine::InputScript> attempt = text ? RunFiles::Parse(RunFiles::AttemptPath(), *text, why) : std::nullopt;
    if (attempt) why = Unusable(*attempt, frameTime);
    if (!why.empty()) {
        SetAside(why);
        return std::nullopt;
    }
    return attempt;
}

void InterruptedAttempt::Discard(const engine::InputScript& attempt) {
    std::string error;
    // Written before the journal is removed, so a kill between the two steps still leaves the
    // attempt on disk.
    if (!engine::AtomicFile::Write(RunFiles::LastAttemptPath(attempt.GetSetting().scene), attempt.ToText(), error))
        engine::Log::Write("Runs: the interrupted attempt was not kept: " + error);
    if (!engine::AtomicFile::Remove(RunFiles::AttemptPath(), error)) engine::Log::Write("Runs: " + error);
}

}  // namespace game
