#include "game/framework/LocalText.h"

namespace game {

std::string LocalText::KeyFor(const void* /*widget*/, const std::string& /*shown*/) { return textName; }

}  // namespace game
