#pragma once

#include "game/framework/LocalTextBase.h"

#include <map>
#include <string>

namespace game {

/// Localizes each text on its object by the text it shows as authored, so that one table entry
/// serves every widget that shows the same caption.
class LocalText2 : public LocalTextBase {
public:
    static void Declare(engine::TypeBuilder<LocalText2>& t) { DeclareLocalText(t); }

protected:
    std::string KeyFor(const void* widget, const std::string& shown) override;

private:
    /// Per widget, its text as authored.
    std::map<const void*, std::string> authoredTexts_;
};

}  // namespace game
