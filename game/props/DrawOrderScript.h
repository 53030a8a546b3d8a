#pragma once

#include "engine/core/Component.h"

namespace game {

/// Base of the components that put an object and everything below it at one draw order when
/// it starts: backgrounds and objects a mask must cover behind the sprites, covers after them.
/// Each renderer keeps its own draw order, so no other object's renderers change.
class DrawOrderScript : public engine::Component {
public:
    void Start() override;

protected:
    explicit DrawOrderScript(int drawOrder) : drawOrder_(drawOrder) {}

private:
    int drawOrder_;
};

}  // namespace game
