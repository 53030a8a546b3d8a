#pragma once

#include "game/framework/Singleton.h"

#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <vector>

namespace game {

/// The bilingual text table "UILanguageTextConfig", parsed once per process on first use:
///   {"AllData": [{"ScenceName": "...", "Data": [{"TextName": "BtnPlay", "TextLanguage": ["开始", "Play"]}]}]}
/// A block's number is its position in AllData; texts are by language index (0 Chinese,
/// 1 English). Reached through Singleton<JsonDataManager>::Instance().
class JsonDataManager : public Singleton<JsonDataManager> {
public:
    using TextTable = std::map<std::string, std::vector<std::string>>;

    /// The parsed table (null when the resource is missing or broken).
    nlohmann::json LocalizationData;
    /// Block number -> TextName -> texts by language index. Within a block the first entry of
    /// a name wins.
    std::map<int, TextTable> LocalizationDic;

    /// The texts of `TextName` in block `scenceID`, or null when the block or the name is absent.
    const std::vector<std::string>* FindLocalizationText(const std::string& TextName, int scenceID) const;

    /// Replaces the tables with those of `text`. A malformed table, block or entry is logged
    /// (naming `source`) and skipped; the rest is kept.
    void Build(const std::string& text, const std::string& source);

private:
    friend class Singleton<JsonDataManager>;
    JsonDataManager();
    void AddBlock(int index, const nlohmann::json& block, const std::string& source);
};

}  // namespace game
