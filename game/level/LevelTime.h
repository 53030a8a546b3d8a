#pragma once

#include <string>

namespace game {

/// The level's time: measured seconds rounded to tenths, and its text minutes:seconds:tenths.
/// The HUD's StopTimer and GetTimeString and the level menu's best and total times use these.
class LevelTime {
public:
    /// Seconds between two readings of the game clock, rounded to the nearest tenth; an exact
    /// halfway goes to the even tenth (12.25 -> 12.2, 12.75 -> 12.8).
    static float RoundToTenths(float startSeconds, float endSeconds);
    /// "M:SS:T": 83.4 s -> "1:23:4", 5.0 s -> "0:05:0", 600.5 s -> "10:00:5". The minutes take
    /// as many digits as they need. Negative or non-finite input reads as 0 (logged).
    static std::string ToTimeString(float seconds);
};

}  // namespace game
