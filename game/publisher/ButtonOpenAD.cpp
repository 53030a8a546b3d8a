/*
 * Pairs names with buttons by position, then makes each button send its name to the host as an
 * advert notice.
 */
#include "game/publisher/ButtonOpenAD.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/publisher/OpenAD.h"

#include <algorithm>

namespace game {

void ButtonOpenAD::Declare(engine::TypeBuilder<ButtonOpenAD>& t) {
    t.Field("ysNames", &ButtonOpenAD::ysNames).Field("button", &ButtonOpenAD::button);
}

void ButtonOpenAD::Awake() {
    if (ysNames.size() != button.size())
        engine::Log::Write("ButtonOpenAD: \"" + gameObject().Path() + "\" has " + std::to_string(ysNames.size()) +
                           " names for " + std::to_string(button.size()) + " buttons; the unpaired ones are ignored");
    // Stops at the shorter list: three names and two buttons give two entries, and the third name
    // is dropped.
    for (size_t i = 0; i < std::min(ysNames.size(), button.size()); ++i) buttons.push_back({ysNames[i], false, false, {button[i]}});
    for (const Buttons& entry : buttons)
        for (engine::Button* b : entry.button) {
            if (!b) continue;
            // The handler keeps its own copy of the name, so it does not depend on the entry in
            // the list.
            b->AddOnClick([name = entry.ysNames] { Singleton<OpenAD>::Instance().YSAD(name, false, false); });
        }
}

}  // namespace game
