/*
 * Loads JSON resources by name and keeps each result, misses included, so the loader runs once per
 * path until SetLoader clears the cache.
 */
#include "game/framework/AssetsManager.h"

#include "engine/core/Log.h"
#include "engine/io/ContentPaths.h"

namespace game {

AssetsManager::AssetsManager() : loader_(LoadFromContent) {}

const std::optional<std::string>& AssetsManager::GetAsset(const std::string& path) {
    if (auto it = assetsCache.find(path); it != assetsCache.end()) return it->second;
    std::optional<std::string> loaded = loader_(path);
    if (!loaded) engine::Log::Write("AssetsManager: no resource \"" + path + "\"");
    // The reference stays valid while other entries are added, since std::map does not move its
    // nodes, but not past SetLoader.
    return assetsCache.emplace(path, std::move(loaded)).first->second;
}

void AssetsManager::SetLoader(Loader loader) {
    loader_ = loader ? std::move(loader) : Loader(LoadFromContent);
    assetsCache.clear();
}

std::optional<std::string> AssetsManager::LoadFromContent(const std::string& path) {
    for (const char* folder : {"text", "prefabs"}) {
        const std::optional<std::string> file = engine::ContentPaths::File(folder, path, ".json");
        if (!file) return std::nullopt;  // an unsafe name is refused for every folder alike
        // The first folder that yields text wins, so a name present in both is read from text.
        if (std::optional<std::string> text = engine::ContentPaths::ReadText(*file)) return text;
    }
    return std::nullopt;
}

}  // namespace game
