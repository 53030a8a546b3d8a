#pragma once

#include "game/framework/LocalTextBase.h"

namespace game {

/// Localizes the texts on its object by the object's name.
class LocalText : public LocalTextBase {
public:
    static void Declare(engine::TypeBuilder<LocalText>& t) { DeclareLocalText(t); }

protected:
    std::string KeyFor(const void* widget, const std::string& shown) override;
};

}  // namespace game
