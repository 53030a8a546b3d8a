#pragma once

#include "engine/core/Component.h"

namespace game {

/// Puts its object and everything below it at one draw order when it starts (scene names
/// BackgroundScript and RenderBeforeMaskScript: behind the sprites, with the ordinary scenery,
/// as backgrounds and objects a mask must cover are; ObscureMe: after that scenery, so that it
/// can cover it). Each renderer keeps its own draw order, so no other object's renderers change.
class DrawOrderScript : public engine::Component {
public:
    /// With the ordinary opaque scenery, before everything drawn later.
    static constexpr int kScenery = 2000;
    /// After the scenery at 2000 and 2001.
    static constexpr int kOverScenery = 2002;

    explicit DrawOrderScript(int drawOrder) : drawOrder_(drawOrder) {}

    void Start() override;

private:
    int drawOrder_;
};

}  // namespace game
