#pragma once

#include "engine/core/ComponentType.h"
#include "game/framework/SceneSingleton.h"

#include <string>

namespace game {

/// A single-purpose interstitial pacer that scenes may carry and bind to their buttons; the
/// game's own code paces through InterstitialAndRating. A due interstitial is only recorded:
/// the host activity shows its adverts itself. One instance survives scene loads; its
/// counters are class-wide, start afresh in every run and are never stored.
class Interstitial : public SceneSingleton<Interstitial> {
public:
    /// The ad-network unit identifier; no setting fills it and nothing reads it.
    static inline std::string IdInterstitial;
    static inline bool InterstitialRequested = false;
    static inline int InterstitialCounter1 = 0;
    static inline int InterstitialCounter2 = 1;
    static inline int InterstitialPoppingFrequency1 = 1;
    static inline int InterstitialPoppingFrequency2 = 4;
    /// An interstitial was due in the latest loop of that kind; RatingScreen reads kind 2.
    static inline bool InterstitialShownInThisLoop1 = false;
    static inline bool InterstitialShownInThisLoop2 = false;

    static void Declare(engine::TypeBuilder<Interstitial>& t);

    void Awake() override;

    /// Counts one loop of kind `id` (1 or 2) and records whether an interstitial is due in it;
    /// after 12 loops of kind 2 they come every 6th loop. Other ids: nothing.
    void Show(int id);
};

}  // namespace game
