/*
 * Animates a propeller by enabling one sprite at a time. Start shows frame 0 and restarts the
 * clock; Update hides the old frame, steps the counter and shows the new one.
 */
#include "game/vehicles/PropelScript.h"

#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

namespace {

float Now() { return static_cast<float>(engine::Engine::Current().GetTime().Now()); }

}  // namespace

void PropelScript::Declare(engine::TypeBuilder<PropelScript>& t) {
    t.Field("propelSprites", &PropelScript::propelSprites);
}

void PropelScript::Start() {
    timeSpriteVisible = 0.0f;
    counter = 0;
    switcher = 1;
    timeStartTimeSpriteVisible = Now();
    for (int i = 0; i < static_cast<int>(propelSprites.size()); ++i) Show(i, i == 0);
}

void PropelScript::Update() {
    const int last = static_cast<int>(propelSprites.size()) - 1;
    // An empty list gives last = -1 and stops here, before Show could index it.
    if (last < 0 || Now() - timeStartTimeSpriteVisible <= timeSpriteVisible) return;
    Show(counter, false);
    if (switcher == 1) {
        // With three frames, counter 2 steps to 3, is put back to 2 and the direction flips, so
        // frame 2 shows again.
        if (++counter > last) counter = last, switcher = -1;
    } else if (--counter < 0) {
        // Below 0 the count goes on at 1, so frame 0 is not repeated; a single frame has no index
        // 1 and stays at 0.
        counter = last > 0 ? 1 : 0, switcher = 1;
    }
    Show(counter, true);
    timeStartTimeSpriteVisible = Now();
}

void PropelScript::Show(int frame, bool shown) const {
    // Null entries are skipped, leaving a gap in the animation.
    if (engine::SpriteRenderer* sprite = propelSprites[frame]) sprite->SetEnabled(shown);
}

}  // namespace game
