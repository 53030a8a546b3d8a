/*
 * Replaces a file by writing a complete temporary beside it, syncing that to disk and renaming it
 * over the target. Until the rename the old content stays in place, so a failed write loses only
 * the temporary.
 */
#include "engine/storage/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace engine {

namespace {

namespace fs = std::filesystem;

std::string ErrnoText() { return std::strerror(errno); }

// The rename itself is only durable once the folder's entry is on disk too.
void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

fs::path FollowLinks(const fs::path& path) {
    fs::path resolved = path;
    std::error_code ec;
    // The hop limit ends the walk when links form a cycle.
    for (int hops = 0; hops < 40 && fs::is_symlink(resolved, ec); ++hops) {
        const fs::path link = fs::read_symlink(resolved, ec);
        if (ec) break;
        // A relative link counts from its own folder: /a/save pointing to data/s gives /a/data/s.
        resolved = link.is_absolute() ? link : resolved.parent_path() / link;
    }
    return resolved;
}

}  // namespace

bool AtomicFile::Write(const std::string& path, const std::string& text, std::string& error,
                       const BeforeRename& beforeRename) {
    const fs::path target = FollowLinks(path);
    std::error_code ec;
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    // Being in the target's folder keeps both names on one filesystem, which rename needs.
    const std::string temporary = target.string() + ".tmp";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file) {
        error = "cannot write " + temporary + ": " + ErrnoText();
        return false;
    }
    struct stat old {};
    // Carries over the old file's permissions, which the newly made one would otherwise lose; a
    // 0600 file stays 0600.
    if (::stat(target.c_str(), &old) == 0) ::fchmod(::fileno(file), old.st_mode & 07777);
    bool ok = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    // Flushing hands the stdio buffer to the system, and only then can fsync put it on disk.
    ok = std::fflush(file) == 0 && ok;
    ok = ::fsync(::fileno(file)) == 0 && ok;
    const std::string writeError = ok ? "" : ErrnoText();
    ok = std::fclose(file) == 0 && ok;
    if (!ok) {
        error = "writing " + temporary + " failed (" + writeError + "); " + path + " left as it was";
        std::remove(temporary.c_str());
        return false;
    }
    // At this point the temporary is complete and closed, and the target still holds the old
    // content.
    if (beforeRename) beforeRename(temporary);
    if (std::rename(temporary.c_str(), target.c_str()) != 0) {
        error = "cannot replace " + target.string() + ": " + ErrnoText();
        std::remove(temporary.c_str());
        return false;
    }
    SyncFolder(target.parent_path());
    return true;
}

bool AtomicFile::Remove(const std::string& path, std::string& error) {
    std::error_code ec;
    // Removing a file that does not exist returns false without an error, which counts as success.
    if (fs::remove(path, ec) || !ec) return true;
    error = "cannot delete " + path + ": " + ec.message();
    return false;
}

}  // namespace engine
