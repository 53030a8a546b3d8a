#pragma once

#include "engine/host/Host.h"
#include "engine/host/HostSettings.h"

#include <memory>

namespace engine {

/// The host on a desktop, where no phone activity exists: logs every call, answers panel
/// queries from its settings and, when they say so, answers reward-video requests with
/// success so that every path of the game can be played without a phone.
class DesktopHost : public Host {
public:
    explicit DesktopHost(HostSettings settings = {});
    /// With the content's settings (and the environment's override).
    static std::unique_ptr<DesktopHost> FromContent();

    void Invoke(const std::string& action, const std::vector<std::string>& args) override;

    /// Switches answering reward requests on or off (tests, tools).
    void SetAnswerRewards(bool answer) { settings_.answerRewards = answer; }
    const HostSettings& Settings() const { return settings_; }

private:
    HostSettings settings_;
};

}  // namespace engine
