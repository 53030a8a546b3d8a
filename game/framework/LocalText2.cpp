#include "game/framework/LocalText2.h"

#include "engine/ui/Text.h"

namespace game {

std::string LocalText2::KeyFor(const engine::Text& widget) {
    textName = widget.text;
    return textName;
}

}  // namespace game
