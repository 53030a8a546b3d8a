#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace app {

/// The numeric command-line options of the tools. The whole text must be a number inside the
/// option's range, so "1e300", "inf" or "12abc" is an error the user sees, never a cast that
/// wraps or is undefined.
class NumberArgument {
public:
    /// A whole number from `min` to `max`; otherwise nullopt and `error` names the option.
    static std::optional<int64_t> Integer(const std::string& option, const std::string& text, int64_t min,
                                          int64_t max, std::string& error);
    /// A finite number above `above` and at most `max`.
    static std::optional<double> Real(const std::string& option, const std::string& text, double above, double max,
                                      std::string& error);
};

}  // namespace app
