#pragma once

#include "engine/core/Component.h"

namespace game {

/// Marks the scene "MenuForAd", through which a level passes on its way to being replayed or
/// followed by the next one; the host may show an advert there. It does nothing itself.
class MenuForAd : public engine::Component {};

}  // namespace game
