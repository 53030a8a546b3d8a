// Stored preferences: typed values across a reopen, atomic saves, broken files set aside.
#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"
#include "tests/support/CaseNames.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

using namespace engine;
using testsupport::LogCapture;
namespace fs = std::filesystem;

namespace {

// Binary mode keeps the bytes as they are, which the byte-for-byte comparisons below need. A
// missing file reads as an empty string.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

class PreferenceStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        // Names of parameterized tests contain slashes, as in "Files/BrokenPreferenceFileTest".
        // Left in, they would turn the folder name into nested folders.
        for (char& c : name)
            if (c == '/') c = '_';
        // The process id keeps test runs going on at the same time apart, and the name separates
        // tests within one run.
        folder = fs::temp_directory_path() / ("sitecrew-prefs-" + std::to_string(::getpid()) + "-" + name);
        // Clears what an interrupted run with the same id may have left, since a leftover
        // prefs.json would change the result.
        fs::remove_all(folder);
        fs::create_directories(folder);
        path = (folder / "prefs.json").string();
    }
    void TearDown() override { fs::remove_all(folder); }
    std::vector<fs::path> FilesInFolder() const {
        std::vector<fs::path> out;
        for (const auto& e : fs::directory_iterator(folder)) out.push_back(e.path().filename());
        std::sort(out.begin(), out.end());
        return out;
    }

    fs::path folder;
    std::string path;
    // Captures log lines for the whole test, so a check on it sees everything logged since the
    // fixture was made.
    LogCapture log;
};

}  // namespace

TEST_F(PreferenceStoreTest, AllThreeTypesSurviveAReopen) {
    {
        PreferenceStore store(path);
        store.SetInt("WorldNumber", 3);
        // The lowest 32-bit value: a reader with too narrow a range check would drop it.
        store.SetInt("Min", std::numeric_limits<int32_t>::min());
        store.SetFloat("BestTimeWorld1Level1", 83.4f);
        store.SetString("Name", "Crew");
        store.SetString("锁世界", "中文的值");
        // A stored empty text must stay distinct from a missing key, so both HasKey and the value
        // are checked after reopening.
        store.SetString("Empty", "");
        EXPECT_TRUE(store.Save());
        // Set after Save, so only the destructor at the end of this block can bring it to the
        // file.
        store.SetInt("SavedByDestructor", 7);
    }
    PreferenceStore store(path);
    EXPECT_EQ(store.GetInt("WorldNumber", -1), 3);
    EXPECT_EQ(store.GetInt("Min", 0), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(store.GetFloat("BestTimeWorld1Level1", 0), 83.4f);
    EXPECT_EQ(store.GetString("Name", "?"), "Crew");
    EXPECT_EQ(store.GetString("锁世界", "?"), "中文的值");
    EXPECT_TRUE(store.HasKey("Empty"));
    EXPECT_EQ(store.GetString("Empty", "?"), "");
    EXPECT_EQ(store.GetInt("SavedByDestructor", 0), 7);
    EXPECT_FALSE(store.HasKey("Missing"));
    EXPECT_EQ(store.GetInt("Missing", 42), 42);
    EXPECT_FALSE(store.HasKey("Missing")) << "a read with a default writes nothing";
}

// Values are not converted between types: the text "7" does not read as the int 7, nor the int 5
// as 5.0. The defaults differ from the stored values, so a conversion would show.
TEST_F(PreferenceStoreTest, ReadingAnotherTypeGivesTheDefault) {
    PreferenceStore store(path);
    store.SetInt("i", 5);
    store.SetFloat("f", 1.5f);
    store.SetString("s", "7");
    EXPECT_EQ(store.GetFloat("i", -1.0f), -1.0f);
    EXPECT_EQ(store.GetString("i", "d"), "d");
    EXPECT_EQ(store.GetInt("f", -1), -1);
    EXPECT_EQ(store.GetString("f", "d"), "d");
    EXPECT_EQ(store.GetInt("s", -1), -1);
    EXPECT_EQ(store.GetFloat("s", -1.0f), -1.0f);
    store.SetString("i", "now text");  // a set replaces the type
    EXPECT_EQ(store.GetInt("i", -1), -1);
    EXPECT_EQ(store.GetString("i", ""), "now text");
}

TEST_F(PreferenceStoreTest, DeleteKeyAndDeleteAllReachTheFile) {
    {
        PreferenceStore store(path);
        store.SetInt("a", 1);
        store.SetInt("b", 2);
        // Puts both keys in the file first, so the second save has to remove "a" from a file that
        // already contains it.
        store.Save();
        store.DeleteKey("a");
        store.Save();
    }
    {
        PreferenceStore store(path);
        EXPECT_FALSE(store.HasKey("a"));
        EXPECT_TRUE(store.HasKey("b"));
        // No Save follows; the destructor has to write the emptied store.
        store.DeleteAll();
    }
    PreferenceStore store(path);
    EXPECT_FALSE(store.HasKey("b"));
}

TEST_F(PreferenceStoreTest, FloatsRoundTripBitForBit) {
    const std::vector<float> values{0.1f,
                                    -0.0f,
                                    1.0f / 3.0f,
                                    83.4f,
                                    std::numeric_limits<float>::min(),
                                    std::numeric_limits<float>::denorm_min(),
                                    std::numeric_limits<float>::max(),
                                    std::numeric_limits<float>::lowest(),
                                    std::numeric_limits<float>::epsilon(),
                                    std::numeric_limits<float>::infinity(),
                                    -std::numeric_limits<float>::infinity(),
                                    std::numeric_limits<float>::quiet_NaN(),
                                    std::nextafter(1.0f, 2.0f)};
    {
        PreferenceStore store(path);
        // The keys are f0 to f12, one for each value. JSON has no number for infinity or NaN, so
        // those entries need more than a plain number in the file.
        for (size_t i = 0; i < values.size(); ++i) store.SetFloat("f" + std::to_string(i), values[i]);
    }
    PreferenceStore store(path);
    for (size_t i = 0; i < values.size(); ++i) {
        // The default is not among the values, so a lost entry cannot pass for a stored one.
        const float back = store.GetFloat("f" + std::to_string(i), 12345.0f);
        // Compares the bits because == would mislead both ways: NaN is not equal to itself, and
        // -0.0 equals 0.0.
        EXPECT_EQ(std::bit_cast<uint32_t>(back), std::bit_cast<uint32_t>(values[i])) << "value " << i;
    }
}

TEST_F(PreferenceStoreTest, CrashBetweenTemporaryWriteAndRenameKeepsTheOldFile) {
    // The child dies (as in a power cut) right after the temporary file is synced.
    class CrashingStore : public PreferenceStore {
    public:
        using PreferenceStore::PreferenceStore;

    protected:
        // _exit ends the process without running destructors, so the store gets no second chance
        // to save or tidy up. Code 0 tells the parent that the hook was reached.
        void TemporaryFileWritten(const std::string&) override { _exit(0); }
    };
    {
        PreferenceStore store(path);
        store.SetInt("LevelNumber", 4);
        store.SetString("Name", "old");
        ASSERT_TRUE(store.Save());
    }
    const std::string before = ReadFile(path);

    // The save runs in a child process so that its sudden end does not take the test program with
    // it. The child must leave through _exit, or it would go on to run the remaining tests.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        CrashingStore store(path);
        store.SetInt("LevelNumber", 9);
        store.SetString("Name", "new");
        store.Save();
        _exit(1);  // not reached when the hook fires
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    // Code 1 would mean that Save returned without calling the hook, and the checks below would
    // then prove nothing about a crash.
    ASSERT_EQ(WEXITSTATUS(status), 0) << "the save did not reach the moment before the rename";

    EXPECT_TRUE(fs::exists(path + ".tmp")) << "the crash left the temporary file behind";
    // The new values were complete in the temporary file, yet the real file is untouched, because
    // only the rename replaces it.
    EXPECT_EQ(ReadFile(path), before);
    {
        PreferenceStore store(path);
        EXPECT_EQ(store.GetInt("LevelNumber", 0), 4);
        EXPECT_EQ(store.GetString("Name", ""), "old");
        store.SetInt("LevelNumber", 5);
        EXPECT_TRUE(store.Save()) << "a leftover temporary file does not block the next save";
    }
    PreferenceStore store(path);
    EXPECT_EQ(store.GetInt("LevelNumber", 0), 5);
    // The rename moved the temporary file into place, so the leftover from the crash is gone too.
    EXPECT_FALSE(fs::exists(path + ".tmp"));
}

TEST_F(PreferenceStoreTest, AMalformedEntryIsSetAsideAndEveryReadableOneKept) {
    // Two entries are unreadable: LevelNumber is marked int but holds text, and MusicOn has no
    // value. The other three are well formed.
    const std::string content = R"({"format": 1, "values": {
        "HighestLevelPassedWorld1": {"type": "int", "value": 7},
        "BestTimeWorld1Level3": {"type": "float", "value": 41.5},
        "LevelNumber": {"type": "int", "value": "8"},
        "ConsentAdType": {"type": "string", "value": "Personal"},
        "MusicOn": {"type": "int"}}})";
    WriteFile(path, content);
    {
        PreferenceStore store(path);
        EXPECT_EQ(store.GetInt("HighestLevelPassedWorld1", 0), 7);
        EXPECT_FLOAT_EQ(store.GetFloat("BestTimeWorld1Level3", 0.0f), 41.5f);
        EXPECT_EQ(store.GetString("ConsentAdType", ""), "Personal");
        EXPECT_FALSE(store.HasKey("LevelNumber"));
        EXPECT_FALSE(store.HasKey("MusicOn"));
        EXPECT_TRUE(log.Contains("\"LevelNumber\", \"MusicOn\" cannot be read")) << "the log names the entries";
        EXPECT_TRUE(log.Contains("prefs.json.corrupt-1"));
    }
    EXPECT_EQ(ReadFile(path + ".corrupt-1"), content) << "what could not be read is kept byte for byte";
    // Nothing was set in the block above, so it is loading the damaged file that made the store
    // write the readable entries back.
    PreferenceStore store(path);
    EXPECT_EQ(store.GetInt("HighestLevelPassedWorld1", 0), 7) << "the readable entries were saved back";
    EXPECT_FALSE(store.HasKey("LevelNumber"));
}

struct BrokenFile {
    const char* name;
    std::string content;
};
// Lets gtest print a case by its name instead of dumping its content, which may be binary.
void PrintTo(const BrokenFile& c, std::ostream* os) { *os << c.name; }

// Reuses the fixture's folder, path and log, and adds the broken content as the parameter.
class BrokenPreferenceFileTest : public PreferenceStoreTest, public ::testing::WithParamInterface<BrokenFile> {};

// None of the contents holds a readable entry, so nothing is carried over, and the store must
// still accept and save new values afterwards.
TEST_P(BrokenPreferenceFileTest, IsSetAsideAndTheStoreStartsEmpty) {
    const std::string content = GetParam().content;
    WriteFile(path, content);
    {
        PreferenceStore store(path);
        EXPECT_FALSE(store.HasKey("WorldNumber"));
        EXPECT_EQ(store.GetInt("WorldNumber", 1), 1);
        EXPECT_TRUE(log.Contains("prefs.json.corrupt-1")) << "the log names where the file went";
        store.SetInt("WorldNumber", 2);
        EXPECT_TRUE(store.Save());
    }
    EXPECT_EQ(ReadFile(path + ".corrupt-1"), content) << "the broken file is kept byte for byte";
    PreferenceStore store(path);
    EXPECT_EQ(store.GetInt("WorldNumber", 0), 2);
}

// The cases range from bytes that are not JSON to valid JSON with a wrong entry. BinaryJunk is
// given its length of 14 because its first byte is 0, which would end a C string at once.
// IntOutOfRange is 2 to the power of 32, which would become 0 if it were cut to 32 bits.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenPreferenceFileTest,
    ::testing::Values(
        BrokenFile{"Empty", ""},
        BrokenFile{"TruncatedJson", R"({"format": 1, "values": {"WorldNumber": {"type": "int", "val)"},
        BrokenFile{"BinaryJunk", std::string("\x00\xff\xfe\x12PK\x03\x04\x89PNG\r\n", 14)},
        BrokenFile{"TopLevelArray", R"([1, 2, 3])"},
        BrokenFile{"NoFormat", R"({"values": {}})"},
        BrokenFile{"IntHoldsText", R"({"format": 1, "values": {"WorldNumber": {"type": "int", "value": "3"}}})"},
        BrokenFile{"IntOutOfRange", R"({"format": 1, "values": {"WorldNumber": {"type": "int", "value": 4294967296}}})"},
        BrokenFile{"UnknownType", R"({"format": 1, "values": {"WorldNumber": {"type": "bool", "value": true}}})"},
        BrokenFile{"FloatBadBits", R"({"format": 1, "values": {"T": {"type": "float", "value": 1.0, "bits": "xyz"}}})"},
        BrokenFile{"EntryNotObject", R"({"format": 1, "values": {"WorldNumber": 3}})"}),
    testsupport::NameByLabel());

TEST_F(PreferenceStoreTest, SecondBrokenFileGetsItsOwnAsideName) {
    WriteFile(path, "first junk");
    // The store is a temporary that is gone at the end of the statement, so the next junk is
    // written after it has closed.
    PreferenceStore(path).HasKey("x");
    WriteFile(path, "second junk");
    PreferenceStore(path).HasKey("x");
    EXPECT_EQ(ReadFile(path + ".corrupt-1"), "first junk");
    // corrupt-1 is taken by then, so the number goes up and the earlier copy is not overwritten.
    EXPECT_EQ(ReadFile(path + ".corrupt-2"), "second junk");
}

TEST_F(PreferenceStoreTest, MissingFileStartsEmptyQuietlyAndCreatesNothingUntilASet) {
    PreferenceStore store((folder / "sub" / "prefs.json").string());
    EXPECT_EQ(store.GetInt("a", 3), 3);
    // With nothing changed, Save succeeds without writing, so not even the folder is needed.
    EXPECT_TRUE(store.Save());
    EXPECT_FALSE(fs::exists(folder / "sub" / "prefs.json"));
    // A missing file is the normal first start and is not worth a log line, unlike a broken one.
    EXPECT_TRUE(log.lines.empty());
    store.SetInt("a", 1);
    EXPECT_TRUE(store.Save()) << "the missing folder is created";
    EXPECT_TRUE(fs::exists(folder / "sub" / "prefs.json"));
}

TEST_F(PreferenceStoreTest, FailedSaveLeavesTheOldFileAndKeepsChangesPending) {
    {
        PreferenceStore store(path);
        store.SetInt("a", 1);
        ASSERT_TRUE(store.Save());
    }
    // A folder where the temporary file should go makes the write fail.
    fs::create_directory(path + ".tmp");
    {
        PreferenceStore store(path);
        store.SetInt("a", 2);
        EXPECT_FALSE(store.Save());
        EXPECT_TRUE(log.Contains("cannot write"));
        // The failed save does not roll the value back in memory.
        EXPECT_EQ(store.GetInt("a", 0), 2);
        fs::remove(path + ".tmp");
        // No new set comes before this call, so the store must have kept the change marked as
        // unsaved; the reopened store below shows that it reached the file.
        EXPECT_TRUE(store.Save()) << "the change was still pending";
    }
    PreferenceStore store(path);
    EXPECT_EQ(store.GetInt("a", 0), 2);
}

TEST_F(PreferenceStoreTest, InvalidUtf8IsRefusedAndTheStoreStillSaves) {
    PreferenceStore store(path);
    // The byte c3 opens a two-byte UTF-8 sequence, but 28 cannot continue one. The next line tries
    // the same with a key: ff does not occur in UTF-8 at all.
    store.SetString("bad", std::string("\xc3\x28", 2));
    store.SetInt(std::string("\xff", 1), 1);
    store.SetInt("good", 1);
    EXPECT_FALSE(store.HasKey("bad"));
    EXPECT_TRUE(log.Contains("not valid UTF-8"));
    // The refused strings did not enter the store, so they cannot make the whole save fail.
    EXPECT_TRUE(store.Save());
}

TEST_F(PreferenceStoreTest, PlayerPrefsFollowsTheEnvironmentAndSavesAtShutdown) {
    ASSERT_EQ(setenv("SITECREW_PREFS", path.c_str(), 1), 0);
    // Drops a store that may already be open for another path, so the next use looks at the
    // environment again.
    PlayerPrefs::Shutdown();
    EXPECT_EQ(PreferenceStore::DefaultPath(), path);
    PlayerPrefs::SetInt("MusicOn", 0);
    PlayerPrefs::SetFloat("BestTimeWorld2Level3", 12.5f);
    EXPECT_TRUE(PlayerPrefs::Save());
    EXPECT_TRUE(fs::exists(path));
    PlayerPrefs::SetString("ConsentIsSetDate", "2024-01-01");
    PlayerPrefs::Shutdown();  // saves what Save() did not yet write
    // The first read after Shutdown opens the store anew, so these values come from the file. The
    // default 1 differs from the stored 0.
    EXPECT_EQ(PlayerPrefs::GetInt("MusicOn", 1), 0);
    EXPECT_EQ(PlayerPrefs::GetFloat("BestTimeWorld2Level3", 0), 12.5f);
    EXPECT_EQ(PlayerPrefs::GetString("ConsentIsSetDate", ""), "2024-01-01");
    PlayerPrefs::DeleteAll();
    PlayerPrefs::Shutdown();
    // Comes after the last Shutdown, so that store still saved to this test's path and later tests
    // do not inherit it.
    unsetenv("SITECREW_PREFS");
}

TEST_F(PreferenceStoreTest, SaveWritesThroughALinkAndKeepsTheFilePermissions) {
    // One case goes through a link and two use the file directly with narrowed permissions. In
    // read_only even the owner may not write, yet the save works because it replaces the file by a
    // rename, which depends on the folder's permissions.
    const struct {
        const char* label;
        bool linked;
        fs::perms perms;
    } cases[] = {
        {"linked", true, fs::perms::owner_read | fs::perms::owner_write},
        {"private", false, fs::perms::owner_read | fs::perms::owner_write},
        {"read_only", false, fs::perms::owner_read | fs::perms::group_read},
    };
    for (const auto& c : cases) {
        const fs::path real = folder / (std::string(c.label) + "-real.json");
        const fs::path used = c.linked ? folder / (std::string(c.label) + "-link.json") : real;
        {
            PreferenceStore store(real.string());
            store.SetInt("Level", 1);
        }
        // Set after the first store has written and closed the file, so the second save meets
        // permissions it did not choose.
        fs::permissions(real, c.perms);
        // The link holds just the file name, which is resolved relative to the folder the link is
        // in.
        if (c.linked) fs::create_symlink(real.filename(), used);
        {
            PreferenceStore store(used.string());
            store.SetInt("Level", 2);
            EXPECT_TRUE(store.Save()) << c.label;
        }
        // Renaming onto the link itself would replace it with a regular file and leave the real
        // one at Level 1.
        EXPECT_EQ(fs::is_symlink(used), c.linked) << c.label;
        // status follows links, but real is checked by its own name. The saved file began as a new
        // temporary file, so it has these permissions only if they were carried over.
        EXPECT_EQ(fs::status(real).permissions(), c.perms) << c.label;
        EXPECT_EQ(PreferenceStore(used.string()).GetInt("Level"), 2) << c.label;
        EXPECT_FALSE(fs::exists(used.string() + ".tmp")) << c.label;
    }
}
