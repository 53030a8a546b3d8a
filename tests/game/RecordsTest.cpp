// The level's time (rounding, text), the stored records and the level table behind the next button.
#include "game/framework/GamePrefs.h"
#include "game/level/LevelRecords.h"
#include "game/level/LevelTable.h"
#include "game/level/LevelTime.h"
#include "tests/game/PrefsSandbox.h"
#include "tests/support/CaseNames.h"

#include <gtest/gtest.h>

#include <limits>


using namespace game;

namespace {

// Checks the level's time, the level table and the stored records through their static functions.
// The time tests are table-driven: a row holds the input and the expected result, and its label
// stands for it in the output. The record tests write preferences under literal key names and read
// them back through LevelRecords, or the other way round, so they pin the stored format as well as
// the logic. They share a fixture that holds the preference sandbox while a test runs.
struct RoundingCase {
    const char* label;
    float start, end, expected;
};
// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of the struct. Without it a failing row would be printed as raw bytes.
void PrintTo(const RoundingCase& c, std::ostream* os) { *os << c.label; }

class RoundToTenthsTest : public ::testing::TestWithParam<RoundingCase> {};

TEST_P(RoundToTenthsTest, RoundsToNearestTenthHalfwayToEven) {
    const RoundingCase& c = GetParam();
    EXPECT_FLOAT_EQ(LevelTime::RoundToTenths(c.start, c.end), c.expected) << c.start << " .. " << c.end;
}

// The halfway rows end in .25 or .75, which a float holds exactly, so they are true ties. A value
// such as 12.35 would already lie to one side and would not test the tie rule.
INSTANTIATE_TEST_SUITE_P(Table, RoundToTenthsTest,
                         ::testing::Values(RoundingCase{"HalfwayEvenBelow", 0.0f, 12.25f, 12.2f},
                                           RoundingCase{"HalfwayEvenAbove", 0.0f, 12.75f, 12.8f},
                                           RoundingCase{"MeasuredFromTheFirstTouch", 2.0f, 14.25f, 12.2f},
                                           RoundingCase{"HalfwayUnderOneSecond", 0.0f, 0.25f, 0.2f},
                                           RoundingCase{"JustPastHalfway", 0.0f, 12.26f, 12.3f},
                                           RoundingCase{"LateFirstTouch", 0.5f, 83.9f, 83.4f},
                                           RoundingCase{"NoTimePassed", 3.0f, 3.0f, 0.0f}),
                         testsupport::NameByLabel());

struct TimeStringCase {
    const char* label;
    float seconds;
    const char* text;
};
void PrintTo(const TimeStringCase& c, std::ostream* os) { *os << c.label; }

class TimeStringTest : public ::testing::TestWithParam<TimeStringCase> {};

// The last field is a single digit of tenths, not hundredths: 83.4 seconds gives one minute, 23
// seconds and 4 tenths. Minutes are neither padded nor turned into hours, so 7200 seconds reads
// 120:00:0.
TEST_P(TimeStringTest, ShowsMinutesTwoDigitSecondsAndTenths) {
    EXPECT_EQ(LevelTime::ToTimeString(GetParam().seconds), GetParam().text);
}

// The float nearest 3599.9 lies slightly below it, so cutting off instead of rounding could lose
// the last tenth. Rounding has to come before the split into fields: 59.99996 is 600 whole tenths,
// hence 1:00:0.
INSTANTIATE_TEST_SUITE_P(Table, TimeStringTest,
                         ::testing::Values(TimeStringCase{"OverAMinute", 83.4f, "1:23:4"},
                                           TimeStringCase{"SecondsPadded", 5.0f, "0:05:0"},
                                           TimeStringCase{"TenMinutes", 600.5f, "10:00:5"},
                                           TimeStringCase{"Zero", 0.0f, "0:00:0"},
                                           TimeStringCase{"Tenths", 12.2f, "0:12:2"},
                                           TimeStringCase{"LastTenthOfAnHour", 3599.9f, "59:59:9"},
                                           TimeStringCase{"MinutesPastAnHour", 7200.0f, "120:00:0"},
                                           // A sum of best times just short of a minute carries over
                                           // instead of showing ten tenths.
                                           TimeStringCase{"CarriesIntoTheMinute", 59.99996f, "1:00:0"},
                                           TimeStringCase{"CarriesIntoTheSeconds", 9.99999f, "0:10:0"},
                                           TimeStringCase{"NegativeIsZero", -3.0f, "0:00:0"}),
                         testsupport::NameByLabel());

TEST(LevelTableTest, NextLevelStopsAtTheLastLevelOfEachWorld) {
    const LevelTable::LevelsPerWorld& levels = LevelTable::kLevelsPerWorld;
    EXPECT_FALSE(LevelTable::HasNextLevel(levels, 5, 11)) << "world 5 has eleven levels";
    EXPECT_TRUE(LevelTable::HasNextLevel(levels, 5, 10));
    // True for level 11 and false for level 12 means that these worlds have twelve levels; world 5
    // is skipped because it ends one earlier.
    for (int world = 1; world <= LevelTable::kWorldCount; ++world) {
        if (world == 5) continue;
        EXPECT_TRUE(LevelTable::HasNextLevel(levels, world, 11)) << world;
        EXPECT_FALSE(LevelTable::HasNextLevel(levels, world, 12)) << world;
    }
    // Worlds count from 1. A number outside the table has to answer false, even for level 1,
    // rather than be used as an index.
    EXPECT_FALSE(LevelTable::HasNextLevel(levels, 0, 1));
    EXPECT_FALSE(LevelTable::HasNextLevel(levels, 10, 1));
    EXPECT_EQ(LevelTable::SceneName(5, 11), "5-11");
}

// GoogleTest builds a new fixture for each test, so the sandbox is in place before the body runs.
// The tests rely on finding no stored values at the start, as the defaults test below shows.
class LevelRecordsTest : public ::testing::Test {
protected:
    leveltest::PrefsSandbox prefs;
};

// The key texts are the storage format: changing one would leave values saved under the old name
// unread.
TEST_F(LevelRecordsTest, KeysAreNamedAfterWorldAndLevel) {
    EXPECT_EQ(LevelRecords::HighestLevelPassedKey(2), "HighestLevelPassedWorld2");
    EXPECT_EQ(LevelRecords::BestTimeKey(2, 10), "BestTimeWorld2Level10");
}

TEST_F(LevelRecordsTest, FirstPassStoresTimeAndLevel) {
    GamePrefs::SetInt("HighestLevelPassedWorld2", 3);
    // This has to be asked before the update, which stores the very time that is being compared.
    ASSERT_TRUE(LevelRecords::CheckIfNewRecord(2, 4, 83.4f)) << "no time stored yet";
    LevelRecords::UpdateStoredProgress(2, 4, 83.4f);
    EXPECT_FLOAT_EQ(GamePrefs::GetFloat("BestTimeWorld2Level4"), 83.4f);
    EXPECT_EQ(GamePrefs::GetInt("HighestLevelPassedWorld2"), 4);
    EXPECT_FALSE(GamePrefs::HasKey("BestTimeWorld2Level3")) << "other levels untouched";
}

TEST_F(LevelRecordsTest, OnlyAStrictlyLowerTimeIsARecord) {
    LevelRecords::UpdateStoredProgress(2, 4, 83.4f);
    EXPECT_FALSE(LevelRecords::CheckIfNewRecord(2, 4, 83.4f)) << "an equal time";
    EXPECT_FALSE(LevelRecords::CheckIfNewRecord(2, 4, 90.0f));
    EXPECT_TRUE(LevelRecords::CheckIfNewRecord(2, 4, 83.3f));

    // The update compares times itself, so a caller need not ask first: 90.0 leaves the stored
    // 83.4 alone and 61.0 replaces it.
    LevelRecords::UpdateStoredProgress(2, 4, 90.0f);
    EXPECT_FLOAT_EQ(LevelRecords::BestTime(2, 4), 83.4f);
    LevelRecords::UpdateStoredProgress(2, 4, 61.0f);
    EXPECT_FLOAT_EQ(LevelRecords::BestTime(2, 4), 61.0f);
}

// The two halves of the update are independent: level 3 does not lower the stored 7, yet its own
// best time is saved.
TEST_F(LevelRecordsTest, PassingALowerLevelKeepsTheHighestPassed) {
    GamePrefs::SetInt("HighestLevelPassedWorld6", 7);
    LevelRecords::UpdateStoredProgress(6, 3, 20.0f);
    EXPECT_EQ(LevelRecords::HighestLevelPassed(6), 7);
    EXPECT_FLOAT_EQ(LevelRecords::BestTime(6, 3), 20.0f);
}

struct AbsurdTimeCase {
    const char* label;
    float stored;
};
void PrintTo(const AbsurdTimeCase& c, std::ostream* os) { *os << c.label; }

// WithParamInterface adds only the parameter. TestWithParam would bring in a second Test base
// beside the one from the fixture.
class AbsurdStoredTimeTest : public LevelRecordsTest, public ::testing::WithParamInterface<AbsurdTimeCase> {};

// Zero stands for no record. Compared raw, a stored -12.5 could never be beaten by 40.0, and a NaN
// makes every less-than comparison false, so the level could never get a record again.
TEST_P(AbsurdStoredTimeTest, ReadsAsNoRecordAndTheNextPassReplacesIt) {
    GamePrefs::SetFloat("BestTimeWorld3Level2", GetParam().stored);
    EXPECT_EQ(LevelRecords::BestTime(3, 2), 0.0f);
    EXPECT_EQ(LevelTime::ToTimeString(LevelRecords::BestTime(3, 2)), "0:00:0");
    EXPECT_TRUE(LevelRecords::CheckIfNewRecord(3, 2, 40.0f));
    LevelRecords::UpdateStoredProgress(3, 2, 40.0f);
    EXPECT_FLOAT_EQ(LevelRecords::BestTime(3, 2), 40.0f);
}

// The limit is 99 hours, or 356400 seconds. A float still holds 356401 exactly, so that row lies
// one second past it.
INSTANTIATE_TEST_SUITE_P(Table, AbsurdStoredTimeTest,
                         ::testing::Values(AbsurdTimeCase{"Negative", -12.5f},
                                           AbsurdTimeCase{"NotANumber", std::numeric_limits<float>::quiet_NaN()},
                                           AbsurdTimeCase{"Infinite", std::numeric_limits<float>::infinity()},
                                           AbsurdTimeCase{"OverNinetyNineHours", 99.0f * 3600.0f + 1.0f},
                                           AbsurdTimeCase{"Huge", 3.0e38f}),
                         testsupport::NameByLabel());

// The limit itself is included: exactly 356400 seconds is read back unchanged.
TEST_F(LevelRecordsTest, ATimeOfNinetyNineHoursIsStillARecord) {
    GamePrefs::SetFloat("BestTimeWorld3Level2", 99.0f * 3600.0f);
    EXPECT_FLOAT_EQ(LevelRecords::BestTime(3, 2), 99.0f * 3600.0f);
}

TEST_F(LevelRecordsTest, LevelChoiceDefaultsToOneAndRoundTrips) {
    // Both defaults have to be read before StoreLevelChoice writes the keys.
    EXPECT_EQ(LevelRecords::StoredWorldNumber(), 1);
    EXPECT_EQ(LevelRecords::StoredLevelNumber(), 1);
    LevelRecords::StoreLevelChoice(5, 11);
    EXPECT_EQ(GamePrefs::GetInt("WorldNumber"), 5);
    EXPECT_EQ(GamePrefs::GetInt("LevelNumber"), 11);
}

}  // namespace
