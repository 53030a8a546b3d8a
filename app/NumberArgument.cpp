/*
 * Parses option texts strictly: a value is returned only when the entire text was consumed and
 * lies in range, otherwise `error` receives a message quoting the text.
 */
#include "app/NumberArgument.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <locale>
#include <sstream>

namespace app {

std::optional<int64_t> NumberArgument::Integer(const std::string& option, const std::string& text, int64_t min,
                                               int64_t max, std::string& error) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [p, ec] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use: "12abc" yields 12 with `p` at the
    // "a", which only `p != end` catches.
    if (text.empty() || ec != std::errc() || p != end || value < min || value > max) {
        error = option + ": \"" + text + "\" is not a whole number from " + std::to_string(min) + " to " +
                std::to_string(max);
        return std::nullopt;
    }
    return value;
}

std::optional<double> NumberArgument::Real(const std::string& option, const std::string& text, double above,
                                            double max, std::string& error) {
    // A stream in the classic locale, not from_chars: the web toolchain's library has no
    // floating-point from_chars.
    double value = 0;
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    in >> std::noskipws >> value;
    // With noskipws a leading space fails the read, and the peek rejects leftovers: "1.5 " reads
    // 1.5 but leaves a space.
    const bool whole = !in.fail() && in.peek() == std::char_traits<char>::eof();
    if (text.empty() || !whole || !std::isfinite(value) || value <= above || value > max) {
        char range[64];
        std::snprintf(range, sizeof range, "above %g and at most %g", above, max);
        error = option + ": \"" + text + "\" is not a number " + range;
        return std::nullopt;
    }
    return value;
}

}  // namespace app
