/*
 * Passes each line to stderr, then the file, then the listeners, using one state object that is
 * created on first use and closes an open file when destroyed.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <map>

namespace engine {

namespace {
struct LogState {
    std::FILE* file = nullptr;
    bool echo = true;
    int nextHandle = 1;
    std::map<int, Log::Listener> listeners;
    ~LogState() {
        if (file) std::fclose(file);
    }
};

LogState& State() {
    static LogState state;
    return state;
}
}  // namespace

void Log::Write(std::string_view line) {
    LogState& s = State();
    if (s.echo) {
        std::fwrite(line.data(), 1, line.size(), stderr);
        std::fputc('\n', stderr);
    }
    if (s.file) {
        std::fwrite(line.data(), 1, line.size(), s.file);
        std::fputc('\n', s.file);
        // Flushing per line hands the text to the system at once, so earlier lines survive a
        // crash.
        std::fflush(s.file);
    }
    // Copy so a listener may remove itself while being called.
    const auto listeners = s.listeners;
    for (const auto& [handle, listener] : listeners) listener(line);
}

void Log::SetFile(const std::string& path) {
    LogState& s = State();
    if (s.file) std::fclose(s.file);
    // A failed open also leaves null here, and Write then skips the file.
    s.file = path.empty() ? nullptr : std::fopen(path.c_str(), "a");
}

void Log::SetEcho(bool echoToStderr) { State().echo = echoToStderr; }

int Log::AddListener(Listener listener) {
    LogState& s = State();
    // Handles count up from 1 without reuse, so removing an old one can't hit a newer listener.
    const int handle = s.nextHandle++;
    s.listeners.emplace(handle, std::move(listener));
    return handle;
}

void Log::RemoveListener(int handle) { State().listeners.erase(handle); }

}  // namespace engine
