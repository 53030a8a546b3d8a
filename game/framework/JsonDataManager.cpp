/*
 * Turns the text table resource into nested maps once, so that lookups never touch the JSON again.
 * The constructor passes the resource to Build, which parses it and hands each element of AllData
 * to AddBlock. Damage is contained at the level where it is found: a bad entry costs that entry, a
 * bad block that block.
 */
#include "game/framework/JsonDataManager.h"

#include "engine/core/Log.h"
#include "engine/io/JsonText.h"
#include "game/framework/AssetsManager.h"

namespace game {

namespace {
constexpr const char* kTableResource = "UILanguageTextConfig";

// An empty array passes too, so an entry may hold fewer texts than there are languages; whoever
// indexes the list must check its size.
bool IsStringArray(const nlohmann::json& value) {
    if (!value.is_array()) return false;
    for (const auto& element : value)
        if (!element.is_string()) return false;
    return true;
}
}  // namespace

JsonDataManager::JsonDataManager() {
    // A missing table leaves every widget as authored; the asset cache has logged it.
    if (const auto& text = Singleton<AssetsManager>::Instance().GetAsset(kTableResource))
        Build(*text, kTableResource);
}

// The result points into LocalizationDic and stays valid only until the next Build, which clears
// the map.
const std::vector<std::string>* JsonDataManager::FindLocalizationText(const std::string& TextName,
                                                                       int scenceID) const {
    const auto block = LocalizationDic.find(scenceID);
    if (block == LocalizationDic.end()) return nullptr;
    const auto entry = block->second.find(TextName);
    return entry == block->second.end() ? nullptr : &entry->second;
}

void JsonDataManager::Build(const std::string& text, const std::string& source) {
    LocalizationDic.clear();
    std::string error;
    LocalizationData = engine::JsonText::Parse(text, error);
    if (LocalizationData.is_discarded()) {
        engine::Log::Write("JsonDataManager: " + source + " is unusable (" + error + "); no texts replaced");
        // Replaces the parser's discarded marker with an ordinary JSON null, the value that the
        // public field promises for a broken table.
        LocalizationData = nullptr;
        return;
    }
    const auto all = LocalizationData.is_object() ? LocalizationData.find("AllData") : LocalizationData.end();
    if (all == LocalizationData.end() || !all->is_array()) {
        engine::Log::Write("JsonDataManager: " + source + " has no \"AllData\" array; no texts replaced");
        return;
    }
    for (size_t i = 0; i < all->size(); ++i) AddBlock(static_cast<int>(i), (*all)[i], source);
}

void JsonDataManager::AddBlock(int index, const nlohmann::json& block, const std::string& source) {
    const std::string where = source + " block " + std::to_string(index);
    // The table is created before the block is checked, so a skipped block stays as an empty table
    // and its names are simply not found. Numbers come from the position: if block 0 is bad, the
    // next one is still block 1.
    TextTable& table = LocalizationDic[index];
    const auto data = block.is_object() ? block.find("Data") : block.end();
    if (data == block.end() || !data->is_array()) {
        engine::Log::Write("JsonDataManager: " + where + " has no \"Data\" array; skipped");
        return;
    }
    for (const auto& entry : *data) {
        const auto name = entry.is_object() ? entry.find("TextName") : entry.end();
        const auto texts = entry.is_object() ? entry.find("TextLanguage") : entry.end();
        if (name == entry.end() || !name->is_string() || texts == entry.end() || !IsStringArray(*texts)) {
            engine::Log::Write("JsonDataManager: " + where + " has an entry without a \"TextName\" string and a " +
                               "\"TextLanguage\" list of strings; skipped: " + engine::JsonText::Excerpt(entry));
            continue;
        }
        table.emplace(name->get<std::string>(), texts->get<std::vector<std::string>>());  // first one wins
    }
}

}  // namespace game
