#pragma once

namespace game {

/// The loop counting shared by the advert-pacing components. A loop of some kind is "due"
/// when its counter is a multiple of that kind's frequency; counters are counted after the
/// test, so a counter names the loop about to be counted.
class AdvertPacing {
public:
    /// A frequency below 1 is never due (it would divide by zero).
    static bool IsDue(int counter, int frequency);
    /// Returns whether the loop `counter` names is due, then counts it.
    static bool CountLoop(int& counter, int frequency);
    /// Once `counter` exceeds 12, interstitials come every 6th loop, so long sessions see
    /// fewer of them.
    static void EaseOffAfterTwelve(int counter, int& frequency);
};

}  // namespace game
