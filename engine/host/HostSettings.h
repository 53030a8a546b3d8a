#pragma once

#include "engine/host/HostAnswer.h"

#include <map>
#include <string>

namespace engine {

/// How the desktop stand-in for the phone's host behaves, read from content/settings/host.json:
///   {"answerRewards": false,
///    "rewards": {"WatchADLockWorld": {"object": "$arg0", "method": "LockWorldReward", "value": ""}},
///    "refusals": {"WatchADLockWorld": {"object": "ScreenNotice", "method": "ShowText", "value": "..."}},
///    "answers": {"SetEmail": {"object": "$arg0", "method": "$arg1", "value": "support"}}}
/// Per action name: a reward is sent while answerRewards is on, a refusal while it is off, and
/// an answer always (panel queries, notes).
struct HostSettings {
    bool answerRewards = false;
    std::map<std::string, HostAnswer> rewards;
    std::map<std::string, HostAnswer> refusals;
    std::map<std::string, HostAnswer> answers;

    /// Parses the settings; on any error logs one line naming `source` and the field, and
    /// returns the defaults (answer nothing).
    static HostSettings Parse(const std::string& text, const std::string& source);
    /// The content's settings file, then SITECREW_HOST_REWARDS ("1" on, "0" off) over it.
    static HostSettings FromContent();
};

}  // namespace engine
