// The bilingual text table: any text builds a table (or none) without crashing, and every
// name it holds is found again in its block.
#include "engine/core/Log.h"
#include "game/framework/JsonDataManager.h"

#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::Log::SetEcho(false), true);
    (void)quiet;
    game::JsonDataManager& table = game::Singleton<game::JsonDataManager>::Instance();
    table.Build(std::string(reinterpret_cast<const char*>(data), size), "fuzzed table");
    for (const auto& [block, texts] : table.LocalizationDic)
        for (const auto& [name, languages] : texts)
            if (table.FindLocalizationText(name, block) != &languages) {
                std::fprintf(stderr, "text \"%s\" of block %d is not found again\n", name.c_str(), block);
                std::abort();
            }
    for (const int block : {-1, static_cast<int>(table.LocalizationDic.size()), 1 << 30})
        if (table.FindLocalizationText("BtnPlay", block)) std::abort();
    return 0;
}
