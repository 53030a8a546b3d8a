/*
 * Uses the manager object itself as the record of an earlier visit: if it is found, the player has
 * come back; if not, it is created and the visit counts as the first.
 */
#include "game/publisher/AddADManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/SceneLoader.h"
#include "game/framework/AssetsManager.h"
#include "game/publisher/OpenAD.h"

namespace game {

namespace {
constexpr const char* kManagerName = "ADManager";
}  // namespace

void AddADManager::Declare(engine::TypeBuilder<AddADManager>& t) {
    t.Field("aDManager", &AddADManager::aDManager)
        .Method("HomePage", &AddADManager::HomePage)
        .Method("ReturnHomePage", &AddADManager::ReturnHomePage);
}

void AddADManager::Awake() {
    if (engine::GameObject* existing = engine::Engine::Current().Find(kManagerName, true)) {
        aDManager = existing;
        Singleton<OpenAD>::Instance().YSAD("ReturnHomePage", false);
        return;
    }
    aDManager = CreateManager();
    // Sent even when CreateManager returned null.
    Singleton<OpenAD>::Instance().YSAD("HomePage", false);
}

engine::GameObject* AddADManager::CreateManager() {
    // The cache remembers a missing template, so a broken install is reported once.
    if (!Singleton<AssetsManager>::Instance().GetAsset(kManagerName)) return nullptr;
    engine::LoadReport report;
    engine::GameObject* manager =
        engine::SceneLoader::InstantiatePrefab(gameObject().GetScene(), kManagerName, nullptr, report);
    // Logged before the null test, so a failed load still leaves its reasons in the log.
    for (const engine::LoadIssue& issue : report.issues) engine::Log::Write("AddADManager: " + issue.ToString());
    if (!manager) return nullptr;
    // Awake searches by this name, so the instance must carry it exactly.
    manager->SetName(kManagerName);
    // Without this the object would go with its scene, and the next visit would count as a first
    // one.
    engine::Engine::Current().DontDestroyOnLoad(*manager);
    return manager;
}

}  // namespace game
