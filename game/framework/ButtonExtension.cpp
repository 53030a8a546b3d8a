/*
 * The pointer handlers only record state; Update turns that state and the elapsed time into
 * gestures, and Fire sends them out. Gestures are therefore reported from Update, not at the
 * moment of the pointer event.
 */
#include "game/framework/ButtonExtension.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/MethodBinding.h"

namespace game {

void ButtonExtension::Declare(engine::TypeBuilder<ButtonExtension>& t) {
    t.Field("pressDurationTime", &ButtonExtension::pressDurationTime, 0.0, 3600.0)
        .Field("responseOnceByPress", &ButtonExtension::responseOnceByPress)
        .Field("doubleClickIntervalTime", &ButtonExtension::doubleClickIntervalTime, 0.0, 3600.0)
        .Field("onDoubleClick", &ButtonExtension::onDoubleClick)
        .Field("onPress", &ButtonExtension::onPress)
        .Field("onPressEnd", &ButtonExtension::onPressEnd)
        .Field("onClick", &ButtonExtension::onClick);
}

void ButtonExtension::AddListener(Gesture gesture, std::function<void()> listener) {
    listeners_.emplace_back(gesture, std::move(listener));
}

void ButtonExtension::Update() {
    const float dt = engine::Time::deltaTime();
    if (isDown) {
        // A hold that has had its one long press waits for the release; clicks wait with it.
        if (responseOnceByPress && isPress) return;
        downTime += dt;
        // The comparison is strict: with a duration of 1 and frames of 0.5 s, downTime reads 0.5,
        // 1.0, 1.5 and the press fires on the third frame. Without responseOnceByPress it fires
        // again on each later frame of the hold.
        if (downTime > pressDurationTime) {
            PressEnd = true;
            isPress = true;
            engine::Log::Write("按下");
            Fire(Gesture::Press);
        }
    } else if (PressEnd) {
        Fire(Gesture::PressEnd);
        engine::Log::Write("抬起");
        PressEnd = false;
    }
    if (clickTimes >= 1) {
        clickIntervalTime += dt;
        if (clickIntervalTime >= doubleClickIntervalTime) {
            // A single click is also held back until the window ends, as a second may follow.
            // Three clicks within it still make one DoubleClick.
            Fire(clickTimes == 1 ? Gesture::Click : Gesture::DoubleClick);
            clickIntervalTime = 0.0f;
            clickTimes = 0;
        }
    }
}

void ButtonExtension::OnPointerDown(const engine::PointerEventData&) {
    isDown = true;
    downTime = 0.0f;
}

void ButtonExtension::OnPointerUp(const engine::PointerEventData&) { isDown = false; }

// Leaving the element ends the hold, but PressEnd is kept, so Update still reports the end of a
// long press.
void ButtonExtension::OnPointerExit(const engine::PointerEventData&) {
    isDown = false;
    isPress = false;
}

void ButtonExtension::OnPointerClick(const engine::PointerEventData&) {
    // The release that ends a long press is no click.
    if (isPress)
        isPress = false;
    else
        ++clickTimes;
}

void ButtonExtension::Fire(Gesture gesture) {
    // Returns a reference to the binding list, so nothing is copied. DoubleClick leaves the switch
    // for the final return.
    const auto& [bindings, event] = [&]() -> std::pair<const std::vector<std::string>&, const char*> {
        switch (gesture) {
            case Gesture::Press: return {onPress, " onPress"};
            case Gesture::PressEnd: return {onPressEnd, " onPressEnd"};
            case Gesture::Click: return {onClick, " onClick"};
            case Gesture::DoubleClick: break;
        }
        return {onDoubleClick, " onDoubleClick"};
    }();
    engine::MethodBinding::InvokeAll(bindings, std::nullopt, gameObject().Path() + event);
    for (const auto& [g, listener] : listeners_)
        if (g == gesture) listener();
}

}  // namespace game
