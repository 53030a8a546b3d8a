#include "game/publisher/PublisherReceivers.h"

#include "engine/host/HostReceivers.h"

namespace game {

namespace {

struct Receiver {
    const char* componentType;
    const char* method;
};

// Everything else a host might name (level changes, quitting, consent choices) is refused.
constexpr Receiver kReceivers[] = {
    {"EmailManager", "setEmail"},
    {"MoreGameManager", "setMoreGame"},
    {"PolicyManager", "setPolicy"},
    {"ZhuxiaoManager", "setZhuxiao"},
    // A note on the screen, as the desktop host's refused reward videos send it.
    {"ScreenNotice", "ShowText"},
    {"ADVideoLock", "WatchADLockWorld"},
    {"TouchManagerScript", "WatchVideoNextLevel"},
    {"Add30AD", "Show30s"},
    {"AddADManager", "HomePage"},
    {"AddADManager", "ReturnHomePage"},
    {"JumpSceneOpenAD", "OpenPlayScene"},
    {"JumpSceneOpenAD", "PlayerDeath"},
    {"JumpSceneOpenAD", "OpenPaus"},
    {"JumpSceneOpenAD", "HomePage"},
    {"JumpSceneOpenAD", "OpenGameUI"},
    {"JumpSceneOpenAD", "OpenSet"},
    {"JumpSceneOpenAD", "OpenQuit"},
    {"JumpSceneOpenAD", "OpenChapter"},
    {"JumpSceneOpenAD", "OpenWin"},
    {"JumpSceneOpenAD", "OpenLose"},
    {"JumpSceneOpenAD", "OpenDifficultySelect"},
};

struct Reward {
    const char* actionName;
    const char* object;  // null: the object named in the request
    const char* method;
};

constexpr Reward kRewards[] = {
    {"WatchADLockWorld", nullptr, "LockWorldReward"},
    {"WatchVideoNextLevel", "TouchManager", "NextLevel"},
};

}  // namespace

void PublisherReceivers::Declare() {
    for (const Receiver& r : kReceivers) engine::HostReceivers::Declare(r.componentType, r.method);
}

void PublisherReceivers::ExpectReward(const std::string& actionName, const std::string& objectName) {
    for (const Reward& r : kRewards)
        if (actionName == r.actionName) engine::HostReceivers::ExpectReward(r.object ? r.object : objectName, r.method);
}

}  // namespace game
