#include "app/Bootstrap.h"

#include "app/demo/DemoDriveScript.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RegisterAudioComponents.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/host/DesktopHost.h"
#include "engine/host/HostBridge.h"
#include "engine/io/ContentPaths.h"
#include "engine/io/JsonText.h"
#include "engine/io/SceneLoader.h"
#include "engine/physics/CollisionMatrix.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RegisterPhysicsComponents.h"
#include "engine/platform/Platform.h"
#include "engine/render/RegisterRenderComponents.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/RegisterUiComponents.h"
#include "engine/ui/UiSystem.h"
#include "game/RegisterGameComponents.h"
#include "game/framework/ScreenNotice.h"
#include "game/level/RunRecorder.h"
#include "game/menus/SceneFlow.h"
#include "game/publisher/PublisherSettings.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>

namespace app {

void Bootstrap::RegisterComponents() {
    engine::RegisterPhysicsComponents();
    engine::RegisterRenderComponents();
    engine::RegisterUiComponents();
    engine::RegisterAudioComponents();
    engine::ComponentRegistry::Instance().Register<DemoDriveScript>("DemoDriveScript");
    game::RegisterGameComponents();
}

void Bootstrap::Configure(engine::Engine& engine, const BootOptions& options) {
    RegisterComponents();
    engine::CollisionMatrix::LoadFromContent();
    engine.GetInput().SetScreenSize({static_cast<float>(options.width), static_cast<float>(options.height)});
    // Frame order within the engine's phases: UI routing before physics, drawing last.
    engine.AddSystem(std::make_unique<engine::PhysicsWorld>());
    auto& ui = engine.AddSystem(std::make_unique<engine::UiSystem>(engine));
    engine.AddSystem(std::make_unique<engine::AudioSystem>());
    // A scene that cannot be loaded leaves the player on a menu, never on a dead screen.
    engine.AddSystem(std::make_unique<game::SceneFlow>(engine));
    engine.AddSystem(std::make_unique<game::RunRecorder>(
        engine, game::RunRecorder::Options{options.frameTime, options.storeRuns}));
    auto& render = engine.AddSystem(std::make_unique<engine::RenderSystem>());
    render.AddScreenLayer(&ui);
    if (options.display == Display::Offscreen) render.CreateOffscreen(options.width, options.height);
    engine.SetSceneSource(engine::SceneLoader::MakeSource());
    engine.SetBuildList(ReadBuildList());
    // On the desktop the phone's host app is a logger that can answer reward videos.
    engine::HostBridge::SetHost(engine::DesktopHost::FromContent());
    // Advert identifiers and store addresses come from content/settings/game.json, whichever
    // scene the game starts in.
    game::Singleton<game::PublisherSettings>::Instance().ApplyToAdverts();
    // The game's quit handlers; where the game cannot end itself their buttons are not shown.
    if (!engine::Platform::CanQuit()) engine::Button::HideWhenBoundTo({"BtnQuit", "ExitGame", "QuitGame"});
    // The desktop host's notes are messages to it.
    game::ScreenNotice::MakeInstance();
}

std::vector<std::string> Bootstrap::ReadBuildList() {
    const std::string path = engine::ContentPaths::Root() + "/scenes/build.json";
    const std::optional<std::string> text = engine::ContentPaths::ReadText(path);
    if (!text) {
        engine::Log::Write(path + ": missing; no scenes by build index");
        return {};
    }
    std::string error;
    const nlohmann::json doc = engine::JsonText::Parse(*text, error);
    std::vector<std::string> names;
    if (doc.is_object() && doc.contains("scenes") && doc["scenes"].is_array()) {
        for (const auto& n : doc["scenes"])
            if (n.is_string() && engine::ContentPaths::IsSafeName(n.get<std::string>())) names.push_back(n.get<std::string>());
    }
    if (names.empty()) engine::Log::Write(path + ": no valid \"scenes\" list" + (error.empty() ? "" : " (" + error + ")"));
    return names;
}

std::vector<std::string> Bootstrap::SceneNames() {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(engine::ContentPaths::Root() + "/scenes", error)) {
        const std::filesystem::path& path = entry.path();
        if (path.extension() == ".json" && path.stem() != "build") names.push_back(path.stem().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace app
