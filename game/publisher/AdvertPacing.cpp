/*
 * Does plain arithmetic on counters and frequencies that the callers own.
 */
#include "game/publisher/AdvertPacing.h"

namespace game {

// Counter 0 is due at any positive frequency; with 3, so are 3 and 6.
bool AdvertPacing::IsDue(int counter, int frequency) { return frequency > 0 && counter % frequency == 0; }

bool AdvertPacing::CountLoop(int& counter, int frequency) {
    const bool due = IsDue(counter, frequency);
    ++counter;
    return due;
}

void AdvertPacing::EaseOffAfterTwelve(int counter, int& frequency) {
    if (counter > 12) frequency = 6;
}

}  // namespace game
