#include "game/props/StoneWallManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/level/LapTimeManagerScript.h"
#include "game/props/BetoniHarkkoExplodingScript.h"

namespace game {

namespace {

struct WallRow {
    int world, level;
    const char* text;
};

const WallRow kWalls[] = {
    // Load the items onto the truck and drive to the destination; if needed, press the red
    // button to make this vehicle give way.
    {5, 2, "将物体装上卡车并驶向目的地。如果需要，请按下红色按钮让这辆车辆让路。"},
    // Drive the truck to the destination; if needed, press the red button to make this
    // vehicle give way.
    {1, 10, "驾驶卡车到达目的地。如果需要，请按下红色按钮让这辆车辆让路。"},
};

}  // namespace

void StoneWallManager::Declare(engine::TypeBuilder<StoneWallManager>& t) {
    t.Field("betoniHarkko1", &StoneWallManager::betoniHarkko1)
        .Field("betoniHarkko2", &StoneWallManager::betoniHarkko2)
        .Field("betoniHarkko3", &StoneWallManager::betoniHarkko3);
}

const char* StoneWallManager::WallDownText(int world, int level) {
    for (const WallRow& row : kWalls)
        if (row.world == world && row.level == level) return row.text;
    return nullptr;
}

void StoneWallManager::Awake() {
    engine::GameObject* manager = gameObject().GetScene().Find("LapTimeManager");
    LapTimeManager = manager ? manager->GetComponent<LapTimeManagerScript>() : nullptr;
    if (!LapTimeManager || !betoniHarkko1 || !betoniHarkko2 || !betoniHarkko3)
        engine::Log::Write("StoneWallManager: " + gameObject().Path() +
                           " needs a LapTimeManager and three blocks; it will show nothing");
}

void StoneWallManager::Update() {
    if (finished || !LapTimeManager || !AllShattered()) return;
    const char* text = WallDownText(LapTimeManager->WorldNumber, LapTimeManager->LevelNumber);
    if (!text) return;
    finished = true;
    LapTimeManager->ShowPrompt(text, true);
}

bool StoneWallManager::AllShattered() const {
    return betoniHarkko1 && betoniHarkko2 && betoniHarkko3 && betoniHarkko1->ItemIsDestroyed &&
           betoniHarkko2->ItemIsDestroyed && betoniHarkko3->ItemIsDestroyed;
}

}  // namespace game
