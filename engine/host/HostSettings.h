#pragma once

#include "engine/host/HostAnswer.h"

#include <map>
#include <string>

namespace engine {

/// How the desktop stand-in for the phone's host behaves, read from content/settings/host.json:
///   {"answerRewards": false,
///    "rewards": {"WatchADLockWorld": {"object": "$arg0", "method": "LockWorldReward", "value": ""}}}
/// A reward entry is the answer sent for that action when answerRewards is on.
struct HostSettings {
    bool answerRewards = false;
    /// Answer per action name.
    std::map<std::string, HostAnswer> rewards;

    /// Parses the settings; on any error logs one line naming `source` and the field, and
    /// returns the defaults (answer nothing).
    static HostSettings Parse(const std::string& text, const std::string& source);
    /// The content's settings file, then SITECREW_HOST_REWARDS ("1" on, "0" off) over it.
    static HostSettings FromContent();
};

}  // namespace engine
