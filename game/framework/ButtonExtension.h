#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/ui/PointerHandler.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

/// Turns a widget's raw pointer events into long press, end of long press, single click and
/// double click. Each event calls its scene bindings ("ObjectPath:Method", as a Button's) and
/// then the listeners added from code. Times are seconds of the scaled game clock.
class ButtonExtension : public engine::Component, public engine::PointerHandler {
public:
    enum class Gesture { Press, PressEnd, Click, DoubleClick };

    /// Seconds the pointer must stay down before a long press fires.
    float pressDurationTime = 1.0f;
    /// Fire the long press once per hold instead of on every frame of it.
    bool responseOnceByPress = false;
    /// Seconds to wait after the first click for a second one.
    float doubleClickIntervalTime = 0.5f;
    std::vector<std::string> onDoubleClick;
    std::vector<std::string> onPress;
    std::vector<std::string> onPressEnd;
    std::vector<std::string> onClick;

    /// The pointer is down on the element.
    bool isDown = false;
    /// A long press fired and its end is still to be reported.
    bool PressEnd = false;
    /// The current hold has produced a long press.
    bool isPress = false;
    /// Seconds held so far.
    float downTime = 0.0f;
    /// Seconds since the first counted click.
    float clickIntervalTime = 0.0f;
    /// Clicks counted in the current window.
    int clickTimes = 0;

    static void Declare(engine::TypeBuilder<ButtonExtension>& t);

    void AddListener(Gesture gesture, std::function<void()> listener);

    void Update() override;

    void OnPointerDown(const engine::PointerEventData& event) override;
    void OnPointerUp(const engine::PointerEventData& event) override;
    void OnPointerExit(const engine::PointerEventData& event) override;
    void OnPointerClick(const engine::PointerEventData& event) override;

private:
    void Fire(Gesture gesture);

    std::vector<std::pair<Gesture, std::function<void()>>> listeners_;
};

}  // namespace game
