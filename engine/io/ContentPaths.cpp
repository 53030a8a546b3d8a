/*
 * Finds the content folder, builds asset paths under it from checked names, and reads whole files.
 * The root is worked out anew on each call, so SetRoot affects paths built later.
 */
#include "engine/io/ContentPaths.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#ifndef SITECREW_CONTENT_DIR
#define SITECREW_CONTENT_DIR "content"
#endif

namespace engine {

namespace {
std::string& Override() {
    // Created on first use, so it is ready even for calls made during static initialisation.
    static std::string root;
    return root;
}
}  // namespace

std::string ContentPaths::Root() {
    if (!Override().empty()) return Override();
    // A variable that is set but empty counts as unset.
    if (const char* env = std::getenv("SITECREW_CONTENT"); env && *env) return env;
    return SITECREW_CONTENT_DIR;
}

void ContentPaths::SetRoot(const std::string& root) { Override() = root; }

bool ContentPaths::IsSafeName(const std::string& name) {
    if (name.empty() || name.size() > 128 || name[0] == '.') return false;
    for (unsigned char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                        c == '_' || c == '.' || c == ' ';
        if (!ok) return false;
    }
    return true;
}

std::optional<std::string> ContentPaths::File(const std::string& folder, const std::string& name,
                                              const std::string& extension) {
    if (!IsSafeName(name)) return std::nullopt;
    // The extension is appended as given, so it has to bring its own dot.
    return Root() + "/" + folder + "/" + name + extension;
}

std::optional<std::string> ContentPaths::ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    // An empty file sets the fail bit on ss, which is not tested, so it gives an empty string
    // rather than nothing.
    ss << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return ss.str();
}

}  // namespace engine
