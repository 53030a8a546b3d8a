#include "game/framework/LocalText.h"

namespace game {

std::string LocalText::KeyFor(const engine::Text& /*widget*/) { return textName; }

}  // namespace game
