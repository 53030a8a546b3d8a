#pragma once

#include "game/framework/Singleton.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace game {

/// The cache of the game's built-in resources (the text table, object templates), each read
/// from the content folder at most once per process. A resource path is a content name such as
/// "UILanguageTextConfig" or "ADManager"; it is looked for as content/text/NAME.json, then
/// content/prefabs/NAME.json. Reached through Singleton<AssetsManager>::Instance().
class AssetsManager : public Singleton<AssetsManager> {
public:
    /// Reads the resource at a path: its text, or nothing when it does not exist.
    using Loader = std::function<std::optional<std::string>(const std::string& path)>;

    /// Resource path -> what was loaded; a missing resource is kept as nothing, so that it is
    /// never looked up again.
    std::map<std::string, std::optional<std::string>> assetsCache;

    /// The cached resource of `path`, loading and caching it on the first request. A path that
    /// is not a safe content name is logged and reads as missing.
    const std::optional<std::string>& GetAsset(const std::string& path);

    /// Replaces the content loader (tests); an empty function restores it. Clears the cache.
    void SetLoader(Loader loader);

private:
    friend class Singleton<AssetsManager>;
    AssetsManager();
    static std::optional<std::string> LoadFromContent(const std::string& path);

    Loader loader_;
};

}  // namespace game
