// Singletons, the object pool and the stored-preferences wrappers.
#include "app/Bootstrap.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/SceneLoader.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/framework/GamePrefs.h"
#include "game/framework/ObjectPool.h"
#include "game/framework/PlayerPref.h"
#include "game/framework/PlayerPref1.h"
#include "game/framework/SceneSingleton.h"
#include "game/framework/Singleton.h"
#include "tests/game/PrefsSandbox.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using namespace game;
using testsupport::LogCapture;

namespace {

class Hidden : public Singleton<Hidden> {
public:
    int value = 0;

private:
    // The base builds the one instance itself, so it needs this friendship to reach the private
    // constructor. Without it, Instance() would not compile.
    friend class Singleton<Hidden>;
    Hidden() = default;
};

class Solo : public SceneSingleton<Solo> {};

// Every test starts from an empty store in a file of its own.
class PrefsTest : public ::testing::Test {
    // As a fixture member, the sandbox is built before each test body and torn down after it, so
    // keys such as "Save" or "Score" can be reused between tests without clashing.
    leveltest::PrefsSandbox sandbox_;
};

// The initial values matter to the tests: a decoded record whose text lacks a usable Level shows
// 1, which tells it apart from a target that was preset to 9.
struct Progress {
    int Level = 1;
    float Best = 0.0f;
    std::string Name = "none";
    std::vector<int> Stars;
    // Pairs each stored key with its member. The order of this tuple is the order of the keys in
    // the stored text, so moving an entry breaks the literal JSON comparison in the record test.
    static constexpr auto RecordFields() {
        return std::make_tuple(JsonRecord::Field("Level", &Progress::Level), JsonRecord::Field("Best", &Progress::Best),
                               JsonRecord::Field("Name", &Progress::Name), JsonRecord::Field("Stars", &Progress::Stars));
    }
};

}  // namespace

// --- Singletons ---

TEST(SingletonTest, FirstReadCreatesOneLastingInstanceEvenWithPrivateConstructor) {
    Hidden& first = Singleton<Hidden>::Instance();
    first.value = 7;
    EXPECT_EQ(&Hidden::Instance(), &first);
    EXPECT_EQ(Hidden::Instance().value, 7);
}

TEST(SceneSingletonTest, LaterCopyDestroysItsObjectAndFirstStaysInstance) {
    Engine engine;
    EXPECT_EQ(Solo::Instance(), nullptr) << "reading never creates";
    GameObject& a = engine.ActiveScene().CreateObject("A");
    Solo* first = a.AddComponent<Solo>();
    GameObject& b = engine.ActiveScene().CreateObject("B");
    // The child carries no Solo of its own, so its disappearance shows that the duplicate's whole
    // object is destroyed with its subtree, not just the extra component.
    engine.ActiveScene().CreateObject("BChild", &b);
    b.AddComponent<Solo>();
    engine.Frame(0.02f);
    EXPECT_EQ(Solo::Instance(), first);
    EXPECT_EQ(engine.ActiveScene().Find("B"), nullptr) << "the whole copy goes";
    EXPECT_EQ(engine.ActiveScene().Find("BChild"), nullptr);

    GameObject::Destroy(a);
    engine.Frame(0.02f);
    EXPECT_EQ(Solo::Instance(), nullptr) << "a destroyed instance empties the slot";
    // The slot must be empty by now, otherwise this component would count as another late copy and
    // lose its object.
    Solo* next = engine.ActiveScene().CreateObject("C").AddComponent<Solo>();
    EXPECT_EQ(Solo::Instance(), next);
}

TEST(SceneSingletonTest, InstanceIsEmptiedWhenItsSceneGoes) {
    {
        // The inner block ends the engine's life, and its scene with it, before the last check.
        // The slot outlives both and must not keep pointing at the dead component.
        Engine engine;
        engine.ActiveScene().CreateObject("A").AddComponent<Solo>();
        EXPECT_NE(Solo::Instance(), nullptr);
    }
    EXPECT_EQ(Solo::Instance(), nullptr);
}

// --- Object pool ---

class ObjectPoolTest : public ::testing::Test {
protected:
    // The pool's Start runs on the first frame.
    ObjectPool& MakePool(bool withSource, int size = 10) {
        // Size and source are set before the frame because Start builds the first batch from them.
        // The source sits beside the pool object, not under it, so it never counts as a copy.
        GameObject& poolObject = engine.ActiveScene().CreateObject("Pool");
        auto* pool = poolObject.AddComponent<ObjectPool>();
        pool->poolSize = size;
        if (withSource) {
            GameObject& source = engine.ActiveScene().CreateObject("Crate");
            engine.ActiveScene().CreateObject("Corner", &source);
            pool->sourceObject = &source;
        }
        engine.Frame(0.02f);
        return *pool;
    }
    // Copies stay children of the pool while they are handed out, so this counts every copy made,
    // whereas objectQueue holds only those waiting.
    size_t CopyCount(const ObjectPool& pool) const { return pool.gameObject().Children().size(); }

    Engine engine;
};

TEST_F(ObjectPoolTest, FirstBatchIsInactiveChildCopiesWithTheirSubtrees) {
    ObjectPool& pool = MakePool(true);
    ASSERT_EQ(CopyCount(pool), 10u);
    ASSERT_EQ(pool.objectQueue.size(), 10u);
    for (GameObject* copy : pool.gameObject().Children()) {
        EXPECT_FALSE(copy->ActiveSelf());
        EXPECT_NE(copy->FindChild("Corner"), nullptr);
    }
}

TEST_F(ObjectPoolTest, EmptyQueueGrowsByWholeBatchOldestFirst) {
    ObjectPool& pool = MakePool(true);
    GameObject* oldest = pool.objectQueue.front();
    std::vector<GameObject*> taken;
    // Ten requests drain the first batch. The eleventh finds the queue empty, adds ten more and
    // takes one, which leaves 20 copies with 9 queued.
    for (int i = 0; i < 11; ++i) taken.push_back(pool.GetObjectFromPool());
    EXPECT_EQ(taken.front(), oldest);
    EXPECT_EQ(CopyCount(pool), 20u) << "the eleventh request makes ten more";
    EXPECT_EQ(pool.objectQueue.size(), 9u);
    for (GameObject* copy : taken) EXPECT_TRUE(copy->ActiveSelf());

    GameObject* quiet = pool.GetObjectFromPool(false);
    EXPECT_FALSE(quiet->ActiveSelf());
}

TEST_F(ObjectPoolTest, ReturnedObjectIsDeactivatedAndQueuedEachTime) {
    // With a batch of one, the single take empties the queue, so the two entries checked below can
    // only come from the two returns. The pool does not look for an object that is already queued.
    ObjectPool& pool = MakePool(true, 1);
    GameObject* copy = pool.GetObjectFromPool();
    pool.ReturnObjectToPool(copy);
    pool.ReturnObjectToPool(copy);
    EXPECT_FALSE(copy->ActiveSelf());
    ASSERT_EQ(pool.objectQueue.size(), 2u);
    EXPECT_EQ(pool.objectQueue[0], copy);
    EXPECT_EQ(pool.objectQueue[1], copy);
}

TEST_F(ObjectPoolTest, PoolsThatCannotCopyLogAndHandOutNothing) {
    {
        // The capture has to exist before MakePool, because the message is logged during the frame
        // that MakePool runs.
        LogCapture log;
        ObjectPool& pool = MakePool(false);
        EXPECT_TRUE(log.Contains("Pool")) << "the pool names itself";
        EXPECT_EQ(pool.GetObjectFromPool(), nullptr);
        EXPECT_EQ(CopyCount(pool), 0u);
    }
    // The source is valid here, but a refill adds zero copies. The request must then give up with
    // null instead of refilling until something turns up.
    ObjectPool& empty = MakePool(true, 0);
    EXPECT_EQ(empty.GetObjectFromPool(), nullptr) << "a batch of none cannot serve";
}

TEST_F(ObjectPoolTest, SourceThatContainsThePoolIsRefusedInsteadOfDoublingEachCopy) {
    const struct {
        const char* label;
        bool sourceIsParent;  // else the pool's own object
    } cases[] = {{"own_object", false}, {"parent", true}};
    for (const auto& c : cases) {
        // A fresh capture for each case keeps the first refusal's message from satisfying the
        // check of the second.
        LogCapture log;
        GameObject& holder = engine.ActiveScene().CreateObject("Holder");
        GameObject& poolObject = engine.ActiveScene().CreateObject("Pool", &holder);
        auto* pool = poolObject.AddComponent<ObjectPool>();
        // Copies become children of the pool, so a source that holds the pool would include all
        // earlier copies in the next one: 1, 2, 4 and so on, up to 2 to the power of 12.
        pool->poolSize = 12;  // doubling would make 4096 copies
        pool->sourceObject = c.sourceIsParent ? &holder : &poolObject;
        engine.Frame(0.02f);
        EXPECT_EQ(CopyCount(*pool), 0u) << c.label;
        EXPECT_EQ(pool->GetObjectFromPool(), nullptr) << c.label;
        EXPECT_TRUE(log.Contains("contains the pool")) << c.label;
    }
}

TEST(ObjectPoolLimitTest, PoolSizeBeyondWhatALevelUsesIsALoadIssue) {
    // The loader can only build "ObjectPool" from its type name once the components are
    // registered, so this comes before the load.
    app::Bootstrap::RegisterComponents();
    Engine engine;
    engine::LoadReport report;
    const auto scene = engine::SceneLoader::LoadSceneText(
        "Pools", R"({"objects": [{"name": "P", "components": [{"type": "ObjectPool", "poolSize": 100000}]}]})",
        "pools.json", report);
    // A value out of range is reported but does not fail the load: the scene still comes back,
    // with exactly one issue.
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(report.issues.size(), 1u);
    EXPECT_EQ(report.issues[0].field, "ObjectPool.poolSize");
    EXPECT_NE(report.issues[0].message.find("out of range"), std::string::npos) << report.issues[0].ToString();
}

// --- Stored preferences ---

TEST_F(PrefsTest, BooleansAreStoredAsOneOrZeroAndOnlyOneReadsTrue) {
    GamePrefs::SetBool("Music", true);
    EXPECT_EQ(GamePrefs::GetInt("Music", 0), 1);
    GamePrefs::SetBool("Music", false);
    // The default 7 differs from the expected 0, so this passes only if false was really written
    // and not when the key is missing.
    EXPECT_EQ(GamePrefs::GetInt("Music", 7), 0);
    // The cases share one key and run in order, each replacing what the last one stored, and the
    // final case deletes it. Only the integer 1 reads as true; 2, -1 and the text "1" do not.
    const struct {
        const char* what;
        void (*store)();
        bool expected;
    } cases[] = {
        {"stored 1", [] { PlayerPrefs::SetInt("Flag", 1); }, true},
        {"stored 2", [] { PlayerPrefs::SetInt("Flag", 2); }, false},
        {"stored -1", [] { PlayerPrefs::SetInt("Flag", -1); }, false},
        {"a string", [] { PlayerPrefs::SetString("Flag", "1"); }, false},
        {"absent", [] { PlayerPrefs::DeleteKey("Flag"); }, false},
    };
    for (const auto& c : cases) {
        c.store();
        EXPECT_EQ(GamePrefs::GetBool("Flag"), c.expected) << c.what;
        EXPECT_EQ(PlayerPref::GetBool("Flag"), c.expected) << c.what;
    }
}

TEST_F(PrefsTest, GetBoolWithDefaultStoresItOnlyWhenAbsent) {
    EXPECT_TRUE(GamePrefs::GetBool("SFX", true));
    // The odd default -5 would show up if the key were still absent, so reading 1 proves that
    // GetBool stored its default.
    EXPECT_EQ(PlayerPrefs::GetInt("SFX", -5), 1) << "the default was written";
    GamePrefs::SetBool("SFX", false);
    EXPECT_FALSE(GamePrefs::GetBool("SFX", true)) << "a stored value wins over the default";
}

TEST_F(PrefsTest, ReadsWithDefaultWriteBackOnlyInPlayerPref) {
    // The GamePrefs reads must come first. The PlayerPref reads below store "Score" and "Name",
    // after which HasKey would be true whatever GamePrefs did.
    EXPECT_EQ(GamePrefs::GetInt("Score", 5), 5);
    EXPECT_EQ(GamePrefs::GetString("Name", "x"), "x");
    EXPECT_FALSE(GamePrefs::HasKey("Score"));
    EXPECT_FALSE(GamePrefs::HasKey("Name"));

    EXPECT_EQ(PlayerPref::GetInt("Score", 5), 5);
    EXPECT_EQ(PlayerPref::GetFloat("Speed", 2.5f), 2.5f);
    EXPECT_EQ(PlayerPref::GetString("Name", "x"), "x");
    EXPECT_EQ(PlayerPrefs::GetInt("Score"), 5);
    EXPECT_EQ(PlayerPrefs::GetFloat("Speed"), 2.5f);
    EXPECT_EQ(PlayerPrefs::GetString("Name"), "x");
    // The default 9 is ignored because 5 was stored through the other wrapper.
    EXPECT_EQ(PlayerPref1::GetInt("Score", 9), 5) << "both names read the same store";
}

TEST_F(PrefsTest, PlayerPrefReadsOfAnotherTypeGiveTheDefaultAndKeepTheValue) {
    PlayerPrefs::SetString("Level", "three");
    EXPECT_EQ(PlayerPref::GetInt("Level"), 0);
    // A key holding another type yields the default without the write-back that an absent key
    // gets, so the text survives.
    EXPECT_EQ(PlayerPref::GetInt("Level", 4), 4);
    EXPECT_EQ(PlayerPref::GetFloat("Level"), 0.0f);
    EXPECT_EQ(PlayerPrefs::GetString("Level"), "three") << "the stored text is not overwritten";
    EXPECT_EQ(PlayerPref::GetString("Missing"), "");
}

TEST_F(PrefsTest, RecordIsStoredAsJsonUnderKeyPlusClass) {
    Progress p;
    p.Level = 3;
    p.Best = 1.5f;
    p.Name = "卡车";
    p.Stars = {1, 2};
    PlayerPref::SetClass("Save", p);
    EXPECT_FALSE(PlayerPref::HasKey("Save"));
    ASSERT_TRUE(PlayerPref::HasKey("Saveclass"));
    // The comparison is exact: no spaces, 1.5 in its short form, and the Chinese name kept as
    // plain characters instead of escapes.
    EXPECT_EQ(PlayerPrefs::GetString("Saveclass"), R"({"Level":3,"Best":1.5,"Name":"卡车","Stars":[1,2]})")
        << "fields in declared order under their names";

    // Started after SetClass, so the logged text checked below comes from the read.
    LogCapture log;
    const std::optional<Progress> back = PlayerPref::GetClass<Progress>("Save");
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->Level, 3);
    EXPECT_EQ(back->Name, "卡车");
    EXPECT_EQ(back->Stars, (std::vector<int>{1, 2}));
    EXPECT_TRUE(log.Contains(R"("Level":3)")) << "the stored text is logged";
    EXPECT_FALSE(PlayerPref::GetClass<Progress>("Other").has_value());
}

TEST_F(PrefsTest, GetClassWithDefaultStoresOnlyWhenAbsent) {
    Progress stored;
    stored.Level = 8;
    PlayerPref::SetClass("Save", stored);
    Progress fallback;
    fallback.Level = 2;
    EXPECT_EQ(PlayerPref::GetClass("Save", fallback).Level, 8);
    EXPECT_EQ(PlayerPref::GetClass<Progress>("Save")->Level, 8) << "not overwritten";

    EXPECT_EQ(PlayerPref::GetClass("Fresh", fallback).Level, 2);
    EXPECT_EQ(PlayerPref::GetClass<Progress>("Fresh")->Level, 2) << "the default was stored";
}

TEST_F(PrefsTest, StoredTextOverwritesOnlyTheFieldsItHoldsWithTheRightType) {
    // A level of 9 or the name "kept" means the target was left alone. In the third case the text
    // "high" is skipped for Level, yet Name is still taken, so one bad field does not stop the
    // others.
    const struct {
        const char* text;
        int level;
        std::string name;
    } cases[] = {
        {R"({"Level":4})", 4, "kept"},
        {R"({"Name":"new","Unknown":1})", 9, "new"},
        {R"({"Level":"high","Name":"new"})", 9, "new"},
        {R"([1,2,3])", 9, "kept"},
        {"not json {", 9, "kept"},
    };
    for (const auto& c : cases) {
        // The text goes in under the full key directly, since SetClass could not produce malformed
        // or partial records.
        PlayerPrefs::SetString("Saveclass", c.text);
        Progress target;
        target.Level = 9;
        target.Name = "kept";
        PlayerPref::GetClassValues("Save", target);
        EXPECT_EQ(target.Level, c.level) << c.text;
        EXPECT_EQ(target.Name, c.name) << c.text;

        // Dereferencing relies on GetClass returning a record whenever the key holds text, even
        // text that does not parse.
        const Progress decoded = *PlayerPref::GetClass<Progress>("Save");
        // An expected 9 stands for no usable Level in the text, so a new record shows its own
        // default 1. The first case stores 4 and gives 4 both ways.
        EXPECT_EQ(decoded.Level, c.level == 9 ? 1 : c.level) << "a fresh record starts from defaults: " << c.text;
    }
    // The loop leaves its last text behind, so the key is removed to reach the path where no
    // record exists.
    PlayerPrefs::DeleteKey("Saveclass");
    Progress untouched;
    untouched.Level = 9;
    PlayerPref1::GetClassValues("Save", untouched);
    EXPECT_EQ(untouched.Level, 9) << "no record, no change";
}
