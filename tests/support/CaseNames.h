// Readable names for tables of test cases, so ctest lists a case by what it is about.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace testsupport {

/// A case's label: its `label` field, or its `name` field in tables that call it that.
template <class Case>
std::string_view CaseLabel(const Case& c) {
    if constexpr (requires { c.label; })
        return c.label;
    else
        return c.name;
}

/// A label as a test name. Test names may hold only letters, digits and '_', so every other
/// run of characters becomes one '_' ("GA2: split over both" is GA2_split_over_both).
inline std::string AsTestName(std::string_view label) {
    std::string name;
    bool gap = false;
    for (const char ch : label) {
        const bool kept = (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9');
        if (!kept) {
            gap = true;
            continue;
        }
        if (gap && !name.empty()) name += '_';
        gap = false;
        name += ch;
    }
    return name;
}

/// The name generator of INSTANTIATE_TEST_SUITE_P for a table of labelled cases. Pair it with a
/// `PrintTo` beside the case struct, or failure messages show the case as a byte dump.
struct NameByLabel {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return AsTestName(CaseLabel(info.param));
    }
};

}  // namespace testsupport
