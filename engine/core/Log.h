#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// The one diagnostic log: every line goes to stderr, optionally to a file, and to listeners
/// (tests and the level runner watch for lines). Text is UTF-8 and passed through untouched.
class Log {
public:
    using Listener = std::function<void(std::string_view line)>;

    static void Write(std::string_view line);
    /// Also append every line to this file; an empty path stops the file copy.
    static void SetFile(const std::string& path);
    /// Silences stderr (the level runner prints only what it was asked for).
    static void SetEcho(bool echoToStderr);
    /// Returns a handle for RemoveListener.
    static int AddListener(Listener listener);
    static void RemoveListener(int handle);
};

}  // namespace engine
