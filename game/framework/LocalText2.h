#pragma once

#include "game/framework/LocalTextBase.h"

namespace game {

/// Localizes each text on its object by the text it shows as authored, so that one table entry
/// serves every widget that shows the same caption.
class LocalText2 : public LocalTextBase {
public:
    static void Declare(engine::TypeBuilder<LocalText2>& t) { DeclareLocalText(t); }

protected:
    std::string KeyFor(const engine::Text& widget) override;
};

}  // namespace game
