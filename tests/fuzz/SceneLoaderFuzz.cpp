// Scene and prefab files, through to built objects and a few physics steps: nothing may
// crash, and no object may end up with a non-finite pose.
#include "app/Bootstrap.h"
#include "app/PoseCheck.h"
#include "app/ScratchPrefs.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/JsonText.h"
#include "engine/io/SceneLoader.h"
#include "engine/ui/FontLibrary.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// A prefab file ({"root": ...}) is played as a scene holding its root object.
std::string AsSceneText(const std::string& text) {
    std::string error;
    const nlohmann::json doc = engine::JsonText::Parse(text, error);
    if (!doc.is_object() || doc.contains("objects") || !doc.contains("root")) return text;
    return nlohmann::json{{"objects", nlohmann::json::array({doc["root"]})}}.dump();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const app::ScratchPrefs prefs;
    static std::string text;
    // One engine for the run (setting one up costs more than most inputs); each input is a
    // fresh scene in it, the only one the source gives besides a blank one: a button asking for
    // another gets none.
    static engine::Engine& engine = [] () -> engine::Engine& {
        engine::Log::SetEcho(false);
        static engine::Engine e;
        app::Bootstrap::Configure(e, app::BootOptions{});
        // The font lookup finishes before the first input: its worker's allocations would
        // otherwise be charged to whichever input was running when it ended.
        engine::FontLibrary::Instance().HasFont();
        e.SetSceneSource([](const std::string& name, std::string& error) -> std::unique_ptr<engine::Scene> {
            if (name == "Blank") return std::make_unique<engine::Scene>(name);
            if (name != "Fuzzed") {
                error = "not the fuzzed scene";
                return nullptr;
            }
            engine::LoadReport report;
            return engine::SceneLoader::LoadSceneText(name, text, "fuzzed.json", report);
        });
        return e;
    }();
    text = AsSceneText(std::string(reinterpret_cast<const char*>(data), size));
    if (!engine.LoadSceneNow("Fuzzed")) return 0;
    for (int frame = 0; frame < 5; ++frame) {
        engine.Frame(1.0f / 60.0f);
        if (const auto object = app::PoseCheck::FirstNonFinite(engine)) {
            std::fprintf(stderr, "non-finite pose of \"%s\" after frame %d\n", object->c_str(), frame);
            std::abort();
        }
    }
    // Taking the scene down is part of the input, so that what it leaves behind cannot crash
    // the next one instead.
    engine.LoadSceneNow("Blank");
    return 0;
}
