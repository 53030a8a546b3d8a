#pragma once

#include "engine/input/InputScript.h"

#include <cstdint>
#include <string>
#include <vector>

namespace app {

/// A solution replay played at another person's timing. A level must be won by every variant,
/// so that it rewards the right moves rather than one exact input.
class ReplayVariant {
public:
    enum class Kind {
        AsRecorded,
        Later,        ///< every event kDelayFrames later
        HeldLonger,   ///< every press released kHoldFrames later
        HeldShorter,  ///< every press released kHoldFrames sooner (held one frame at least)
    };
    static constexpr int64_t kDelayFrames = 15;
    static constexpr int64_t kHoldFrames = 8;

    static std::vector<Kind> All();
    /// "AsRecorded", "Later", "HeldLonger", "HeldShorter".
    static const char* Name(Kind kind);
    /// The kind named `name`; false when there is none.
    static bool FromName(const std::string& name, Kind& kind);

    /// `script` at the timing of `kind`. Fails (false, with the reason in `error`) when a
    /// changed release would reach the next press of the same finger or key: such a replay
    /// cannot be varied and has to use another finger for that press.
    static bool Apply(Kind kind, const engine::InputScript& script, engine::InputScript& out, std::string& error);
};

}  // namespace app
