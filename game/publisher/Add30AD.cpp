#include "game/publisher/Add30AD.h"

#include "engine/core/Time.h"
#include "game/publisher/OpenAD.h"

namespace game {

void Add30AD::Declare(engine::TypeBuilder<Add30AD>& t) {
    t.Field("addAD", &Add30AD::addAD).Field("showTime", &Add30AD::showTime, 0.0).Method("Show30s", &Add30AD::Show30s);
}

void Add30AD::Update() {
    addAD += engine::Time::deltaTime();
    if (addAD > showTime) {
        Singleton<OpenAD>::Instance().YSAD("Show30s", false);
        // From 0, not from the excess: the host paces from the notice it saw.
        addAD = 0.0f;
    }
}

}  // namespace game
