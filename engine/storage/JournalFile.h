#pragma once

#include <cstdint>
#include <string>

namespace engine {

/// A file written as it happens: appended to, with a few bytes near its start rewritten in
/// place. Each call is one system call and no sync, so it costs microseconds a frame and what
/// was written survives the process being killed (not the machine losing power, which a sync
/// per frame would cost milliseconds to guard against). Main thread only.
class JournalFile {
public:
    JournalFile() = default;
    ~JournalFile();
    JournalFile(const JournalFile&) = delete;
    JournalFile& operator=(const JournalFile&) = delete;

    /// Creates (or empties) `path`, its folder too, and writes `text`; false with the reason.
    bool Open(const std::string& path, const std::string& text, std::string& error);
    bool IsOpen() const { return fd_ >= 0; }
    const std::string& Path() const { return path_; }
    /// False (and the file closed) when the write failed: a full disk.
    bool Append(const std::string& text, std::string& error);
    /// Rewrites `text.size()` bytes at `offset`, which must lie within what was written.
    bool Overwrite(int64_t offset, const std::string& text, std::string& error);
    void Close();

private:
    bool Failed(const std::string& what, std::string& error);

    int fd_ = -1;
    std::string path_;
};

}  // namespace engine
