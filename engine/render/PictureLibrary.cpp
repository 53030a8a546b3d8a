/*
 * Loads pictures by name on first use and keeps them in one shared map. The map owns them, so a
 * pointer from Get lasts until Clear, which also raises the generation number; comparing that
 * number tells a holder that its pointer is stale.
 */
#include "engine/render/PictureLibrary.h"

#include "engine/core/Log.h"
#include "engine/io/JsonText.h"
#include "engine/io/ContentPaths.h"

#include <nlohmann/json.hpp>

namespace engine {

std::map<std::string, std::unique_ptr<Picture>>& PictureLibrary::Cache() {
    static std::map<std::string, std::unique_ptr<Picture>> cache;
    return cache;
}

namespace {
unsigned g_generation = 0;
}  // namespace

void PictureLibrary::Clear() {
    Cache().clear();
    ++g_generation;
}

unsigned PictureLibrary::Generation() { return g_generation; }

const Picture* PictureLibrary::Get(const std::string& name) {
    if (name.empty()) return nullptr;
    const std::optional<std::string> path = ContentPaths::File("pictures", name, ".json");
    // Keyed by path, so a changed content folder reads afresh; failures are kept as null.
    const std::string key = path ? *path : "unsafe:" + name;
    auto& cache = Cache();
    if (auto it = cache.find(key); it != cache.end()) return it->second.get();

    // The null entry goes in before any step can fail, so each early return below leaves the
    // failure remembered, and it is neither read nor logged again until Clear.
    std::unique_ptr<Picture>& slot = cache[key];
    if (!path) {
        Log::Write("picture \"" + name + "\": not a valid picture name; drawn as nothing");
        return nullptr;
    }
    const std::optional<std::string> text = ContentPaths::ReadText(*path);
    if (!text) {
        Log::Write(*path + ": picture \"" + name + "\" is missing; drawn as nothing");
        return nullptr;
    }
    std::string error;
    const nlohmann::json doc = JsonText::Parse(*text, error);
    // A failed parse yields a discarded value, which must be caught before FromJson; either way
    // `error` feeds the log line below.
    std::optional<Picture> picture = doc.is_discarded() ? std::nullopt : Picture::FromJson(doc, error);
    if (!picture) {
        Log::Write(*path + ": picture \"" + name + "\" is broken (" + error + "); drawn as nothing");
        return nullptr;
    }
    slot = std::make_unique<Picture>(std::move(*picture));
    return slot.get();
}

}  // namespace engine
