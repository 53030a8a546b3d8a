// The variants of a replay move a person's presses and releases the way the level standard
// asks, and refuse a replay whose changed release would run into the next press of its finger.
#include "app/ReplayVariant.h"
#include "tests/support/CaseNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Kind = app::ReplayVariant::Kind;

struct VariantCase {
    std::string label;
    Kind kind;
    std::string script;
    std::vector<int64_t> frames;  // the varied events' frames, in order; empty when refused
};
void PrintTo(const VariantCase& c, std::ostream* os) { *os << c.label; }

// Finger 0 holds the drive button from 10 to 100 and taps a car button at 200; finger 1 taps at 150.
constexpr const char* kTwoFingers =
    "10 down 0 @BtnRight\n100 up 0\n150 down 1 @BtnTruck\n154 up 1\n200 down 0 @BtnRight\n900 up 0\n";

const VariantCase kCases[] = {
    {"as recorded keeps every frame", Kind::AsRecorded, kTwoFingers, {10, 100, 150, 154, 200, 900}},
    {"later moves every event 15 frames", Kind::Later, kTwoFingers, {25, 115, 165, 169, 215, 915}},
    {"held longer releases 8 frames later", Kind::HeldLonger, kTwoFingers, {10, 108, 150, 162, 200, 908}},
    {"held shorter releases 8 frames sooner, a tap after one frame", Kind::HeldShorter, kTwoFingers,
     {10, 92, 150, 151, 200, 892}},
    {"keys are held longer like fingers", Kind::HeldLonger, "10 key d down\n50 key d up\n", {10, 58}},
    {"a release without a press stays", Kind::HeldShorter, "30 up 2\n", {30}},
    {"a press within 8 frames of its finger's release is refused", Kind::HeldLonger,
     "10 down 0 @BtnTruck\n14 up 0\n20 down 0 @BtnRight\n90 up 0\n", {}},
};

class ReplayVariantApplyTest : public ::testing::TestWithParam<VariantCase> {};

}  // namespace

TEST_P(ReplayVariantApplyTest, MovesTheEvents) {
    const VariantCase& c = GetParam();
    engine::InputScript script, varied;
    std::string error;
    ASSERT_TRUE(script.Parse(c.script, error)) << error;
    const bool applied = app::ReplayVariant::Apply(c.kind, script, varied, error);
    if (c.frames.empty()) {
        EXPECT_FALSE(applied);
        EXPECT_NE(error.find("another finger"), std::string::npos) << error;
        return;
    }
    ASSERT_TRUE(applied) << error;
    std::vector<int64_t> frames;
    for (const auto& e : varied.Events()) frames.push_back(e.frame);
    EXPECT_EQ(frames, c.frames);
}

INSTANTIATE_TEST_SUITE_P(Table, ReplayVariantApplyTest, ::testing::ValuesIn(kCases), testsupport::NameByLabel());

TEST(ReplayVariantNamesTest, EveryKindIsFoundByItsName) {
    for (const Kind kind : app::ReplayVariant::All()) {
        Kind found = Kind::AsRecorded;
        EXPECT_TRUE(app::ReplayVariant::FromName(app::ReplayVariant::Name(kind), found));
        EXPECT_EQ(found, kind);
    }
    Kind unused;
    EXPECT_FALSE(app::ReplayVariant::FromName("Sooner", unused));
}
