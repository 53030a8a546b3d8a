// Every shipped scene and prefab loads without a single issue, so a misspelt field, an unknown
// component or a dangling reference in the content fails here instead of being skipped quietly
// in the game. The build list names only scenes that exist.
#include "app/Bootstrap.h"
#include "engine/io/ContentPaths.h"
#include "engine/io/SceneLoader.h"
#include "engine/physics/CollisionMatrix.h"
#include "tests/support/CaseNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The build list sits among the scenes but is not one.
constexpr const char* kBuildListFile = "build";

struct ContentFile {
    std::string label;
    std::string folder;  // "scenes" or "prefabs"
    std::string name;    // without ".json"
};
void PrintTo(const ContentFile& c, std::ostream* os) { *os << c.folder << "/" << c.name << ".json"; }

std::vector<ContentFile> ContentFiles(const std::string& folder) {
    std::vector<ContentFile> files;
    const fs::path dir = fs::path(engine::ContentPaths::Root()) / folder;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir, error)) {
        if (entry.path().extension() != ".json") continue;
        const std::string name = entry.path().stem().string();
        if (folder == "scenes" && name == kBuildListFile) continue;
        files.push_back({folder + "_" + name, folder, name});
    }
    std::sort(files.begin(), files.end(), [](const ContentFile& a, const ContentFile& b) { return a.name < b.name; });
    return files;
}

std::vector<ContentFile> ScenesAndPrefabs() {
    std::vector<ContentFile> files = ContentFiles("scenes");
    const std::vector<ContentFile> prefabs = ContentFiles("prefabs");
    files.insert(files.end(), prefabs.begin(), prefabs.end());
    return files;
}

class ContentFileTest : public ::testing::TestWithParam<ContentFile> {
protected:
    // The components and the content's layer names, as the game has them at start-up.
    static void SetUpTestSuite() {
        app::Bootstrap::RegisterComponents();
        engine::CollisionMatrix::LoadFromContent();
    }
};

}  // namespace

TEST_P(ContentFileTest, LoadsWithoutIssues) {
    const ContentFile& c = GetParam();
    engine::LoadReport report;
    std::unique_ptr<engine::Scene> scene;
    if (c.folder == "scenes") {
        scene = engine::SceneLoader::LoadScene(c.name, report);
    } else {
        // A prefab is loaded the way a scene uses it, without waking its components.
        const std::string text = R"({"objects": [{"prefab": ")" + c.name + R"("}]})";
        scene = engine::SceneLoader::LoadSceneText("PrefabOnly", text, "prefab test scene", report);
    }
    EXPECT_NE(scene, nullptr);
    for (const engine::LoadIssue& issue : report.issues) ADD_FAILURE() << issue.ToString();
}

INSTANTIATE_TEST_SUITE_P(Shipped, ContentFileTest, ::testing::ValuesIn(ScenesAndPrefabs()),
                         testsupport::NameByLabel());

TEST(ContentTest, HasScenesAndPrefabs) {
    EXPECT_FALSE(ContentFiles("scenes").empty()) << "no scenes under " << engine::ContentPaths::Root();
    EXPECT_FALSE(ContentFiles("prefabs").empty()) << "no prefabs under " << engine::ContentPaths::Root();
}

TEST(ContentTest, BuildListNamesOnlySceneFiles) {
    const std::vector<std::string> buildList = app::Bootstrap::ReadBuildList();
    EXPECT_FALSE(buildList.empty());
    for (const std::string& name : buildList)
        EXPECT_TRUE(fs::exists(fs::path(engine::ContentPaths::Root()) / "scenes" / (name + ".json"))) << name;
}
