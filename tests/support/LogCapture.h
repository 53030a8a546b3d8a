// Collects the log lines written while it lives, for tests that check what was logged.
#pragma once

#include "engine/core/Log.h"

#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

class LogCapture {
public:
    LogCapture() : handle_(engine::Log::AddListener([this](std::string_view line) { lines.emplace_back(line); })) {}
    ~LogCapture() { engine::Log::RemoveListener(handle_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// Lines holding `part`.
    int Count(std::string_view part) const {
        int count = 0;
        for (const std::string& line : lines) count += line.find(part) != std::string::npos;
        return count;
    }
    bool Contains(std::string_view part) const { return Count(part) > 0; }

    std::vector<std::string> lines;

private:
    int handle_;
};

}  // namespace testsupport
