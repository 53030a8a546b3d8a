/*
 * Keeps one descriptor open from Open until Close, so that repeated writes need no reopening.
 * Append adds at the file position, while Overwrite leaves that position alone. A failure in any
 * of them goes through Failed, which fills in the reason and closes the file; later writes then
 * return false at once, with `error` unchanged.
 */
#include "engine/storage/JournalFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace engine {

JournalFile::~JournalFile() { Close(); }

bool JournalFile::Open(const std::string& path, const std::string& text, std::string& error) {
    Close();
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    path_ = path;
    fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd_ < 0) return Failed("cannot create", error);
    return Append(text, error);
}

bool JournalFile::Append(const std::string& text, std::string& error) {
    if (fd_ < 0) return false;
    size_t done = 0;
    // A write may take only part of the bytes, so the loop resumes from `done`; empty text makes
    // no call at all.
    while (done < text.size()) {
        const ssize_t n = ::write(fd_, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return Failed("cannot write", error);
        done += static_cast<size_t>(n);
    }
    return true;
}

bool JournalFile::Overwrite(int64_t offset, const std::string& text, std::string& error) {
    if (fd_ < 0) return false;
    ssize_t n = -1;
    do n = ::pwrite(fd_, text.data(), text.size(), static_cast<off_t>(offset));
    while (n < 0 && errno == EINTR);
    if (n != static_cast<ssize_t>(text.size())) return Failed("cannot rewrite", error);
    return true;
}

void JournalFile::Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

bool JournalFile::Failed(const std::string& what, std::string& error) {
    // The message is built before Close, because closing may change errno.
    error = what + " " + path_ + ": " + std::strerror(errno);
    Close();
    return false;
}

}  // namespace engine
