#pragma once

#include "engine/core/Component.h"

namespace game {

/// The advert manager's set-up, run once per process when the manager object is created: hands
/// the ad-network identifiers and the store page from the publisher's settings to the advert
/// classes.
class AdNetworkSetup : public engine::Component {
public:
    void Awake() override;
};

}  // namespace game
