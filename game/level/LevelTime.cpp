#include "game/level/LevelTime.h"

#include "engine/core/Log.h"

#include <cmath>

namespace game {

float LevelTime::RoundToTenths(float startSeconds, float endSeconds) {
    const double tenths = static_cast<double>((endSeconds - startSeconds) * 10.0f);
    double whole = std::floor(tenths);
    const double fraction = tenths - whole;
    // Halfway goes to the even neighbour, whatever the floating-point rounding mode is.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
    return static_cast<float>(whole / 10.0);
}

std::string LevelTime::ToTimeString(float seconds) {
    if (!std::isfinite(seconds) || seconds < 0.0f) {
        engine::Log::Write("LevelTime: cannot show a time of " + std::to_string(seconds) + " s; showing 0");
        seconds = 0.0f;
    }
    // Counted in whole tenths so that a value just below a tenth (a sum of best times) carries
    // into the seconds instead of showing ten tenths.
    const long long tenths = std::llround(static_cast<double>(seconds) * 10.0);
    const long long minutes = tenths / 600;
    const long long wholeSeconds = (tenths / 10) % 60;
    return std::to_string(minutes) + ":" + std::to_string(wholeSeconds / 10) + std::to_string(wholeSeconds % 10) +
           ":" + std::to_string(tenths % 10);
}

}  // namespace game
