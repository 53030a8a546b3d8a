// Every cargo kind has a prefab that the placement checks can work with: its kind's component
// on a body on the item layer, four corner triggers inside its shape, and a picture of its own.
#include "app/Bootstrap.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/io/ContentPaths.h"
#include "engine/io/SceneLoader.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/BaseItemScript.h"
#include "tests/support/CaseNames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <string>

namespace {

struct CargoCase {
    const char* name;  // of the prefab
    // Registered type name that the prefab's item component must report.
    const char* kind;
};
// Lets gtest print the prefab name in failure messages.
void PrintTo(const CargoCase& c, std::ostream* os) { *os << c.name; }

// Both tests draw on this table, so a new cargo kind needs only a row here. Prefab and kind names
// need not match: BridgeDeckA carries BridgePart1Script.
const CargoCase kCargo[] = {
    {"BarrelBlue", "BarrelBlueScript"},       {"BarrelBlueFlipped", "BarrelBlueFlippedScript"},
    {"BarrelRed", "BarrelRedScript"},         {"BarrelRedFlipped", "BarrelRedFlippedScript"},
    {"ContainerBlue", "ContainerBlueScript"}, {"ContainerRed", "ContainerRedScript"},
    {"Crate1Light", "Crate1LightScript"},     {"Crate2Light", "Crate2LightScript"},
    {"Crate3Dark", "Crate3DarkScript"},       {"LevelLog", "LevelLogScript"},
    {"LogSmall", "LogSmallScript"},           {"PalletSpecial", "PalletSpecialScript"},
    {"Stone", "StoneScript"},                 {"BridgeDeckA", "BridgePart1Script"},
    {"BridgeDeckB", "BridgePart2Script"},
};

class CargoPrefabTest : public ::testing::TestWithParam<CargoCase> {
protected:
    // Runs once before the suite's first case; the loader needs the component types registered to
    // build a prefab.
    static void SetUpTestSuite() { app::Bootstrap::RegisterComponents(); }
    // Loads a scene holding just the one prefab. Each load issue becomes a non-fatal failure, so
    // the scene is still returned and the caller must check it for null. The name goes into the
    // JSON unescaped and so must contain no quotes or backslashes.
    std::unique_ptr<engine::Scene> Load(const std::string& prefab) {
        engine::LoadReport report;
        const std::string text = R"({"objects": [{"prefab": ")" + prefab + R"("}]})";
        auto scene = engine::SceneLoader::LoadSceneText("CargoOnly", text, "cargo test scene", report);
        for (const engine::LoadIssue& issue : report.issues) ADD_FAILURE() << issue.ToString();
        return scene;
    }
};

}  // namespace

TEST_P(CargoPrefabTest, HasItsKindABodyOnTheItemLayerFourCornerTriggersAndAPicture) {
    const CargoCase& c = GetParam();
    std::unique_ptr<engine::Scene> scene = Load(c.name);
    ASSERT_NE(scene, nullptr);
    engine::GameObject* item = scene->Find(c.name, true);
    ASSERT_NE(item, nullptr);
    const int itemLayer = engine::Layers::NameToLayer("Item");
    EXPECT_EQ(item->Layer(), itemLayer);
    // Looked up through the shared base class, so one test serves all kinds; the type name then
    // tells which kind it really is.
    auto* script = item->GetComponent<game::BaseItemScript>();
    ASSERT_NE(script, nullptr);
    EXPECT_EQ(script->Type()->Name(), c.kind) << "the item keeps the name of its kind";
    EXPECT_NE(item->GetComponent<engine::Rigidbody2D>(), nullptr);
    auto* shape = item->GetComponent<engine::BoxCollider2D>();
    ASSERT_NE(shape, nullptr);
    EXPECT_FALSE(shape->isTrigger());
    EXPECT_GT(shape->density(), 0.0f);

    engine::GameObject* corners[] = {script->Collider1, script->Collider2, script->Collider3, script->Collider4};
    // A set drops repeats, so one corner object wired to two fields would leave three entries and
    // fail the count of four below.
    std::set<const engine::GameObject*> distinct;
    for (engine::GameObject* corner : corners) {
        ASSERT_NE(corner, nullptr);
        distinct.insert(corner);
        EXPECT_TRUE(corner->IsDescendantOf(*item));
        EXPECT_EQ(corner->Layer(), itemLayer);
        auto* trigger = corner->GetComponent<engine::Collider2D>();
        ASSERT_NE(trigger, nullptr);
        EXPECT_TRUE(trigger->isTrigger());
        // Only the corner's local origin is compared, not the extent of its trigger. With a box 2
        // wide, x must lie strictly between -1 and 1.
        const engine::Vec2 at = corner->transform.LocalPosition();
        EXPECT_LT(std::abs(at.x), shape->size().x / 2) << corner->Name() << " lies inside the item";
        EXPECT_LT(std::abs(at.y), shape->size().y / 2) << corner->Name() << " lies inside the item";
    }
    EXPECT_EQ(distinct.size(), 4u);

    auto* sprite = item->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    // The sprite field holds a bare name, which must match a JSON file in the content's pictures
    // folder.
    EXPECT_TRUE(std::filesystem::exists(engine::ContentPaths::Root() + "/pictures/" + sprite->sprite + ".json"))
        << sprite->sprite;
}

INSTANTIATE_TEST_SUITE_P(Kinds, CargoPrefabTest, ::testing::ValuesIn(kCargo), testsupport::NameByLabel());

// Flipped barrels count as kinds of their own here, so they may not share a picture with the
// unflipped ones.
TEST(CargoPictureTest, EveryKindHasAPictureOfItsOwn) {
    // This test has no fixture, so it registers the components itself and also works when run
    // alone.
    app::Bootstrap::RegisterComponents();
    std::set<std::string> pictures;
    for (const CargoCase& c : kCargo) {
        engine::LoadReport report;
        const std::string text = std::string(R"({"objects": [{"prefab": ")") + c.name + R"("}]})";
        auto scene = engine::SceneLoader::LoadSceneText("CargoOnly", text, "cargo test scene", report);
        ASSERT_NE(scene, nullptr);
        pictures.insert(scene->Find(c.name, true)->GetComponent<engine::SpriteRenderer>()->sprite);
    }
    // Two kinds sharing a picture collapse into one set entry: 15 rows would give 14 and fail.
    EXPECT_EQ(pictures.size(), std::size(kCargo));
}
