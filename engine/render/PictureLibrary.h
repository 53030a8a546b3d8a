#pragma once

#include "engine/render/Picture.h"

#include <map>
#include <memory>
#include <string>

namespace engine {

/// Pictures by name from content/pictures/<name>.json, each read once. A name that is not
/// safe, a missing file or a broken one logs one line (once) and gives null: drawn as nothing.
class PictureLibrary {
public:
    /// Null for an empty name (no picture set), without a log line.
    static const Picture* Get(const std::string& name);
    /// Forgets every picture read (tests that change the content folder or rewrite files).
    static void Clear();
    /// Changes on every Clear: a holder of a Picture* must look it up again when it differs.
    static unsigned Generation();

private:
    static std::map<std::string, std::unique_ptr<Picture>>& Cache();
};

}  // namespace engine
