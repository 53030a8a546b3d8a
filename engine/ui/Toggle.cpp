/*
 * Keeps the on state, its visible mark and its listeners in step: a click goes through SetIsOn,
 * which stores the state, updates the mark and only then tells the listeners.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"
#include "engine/render/Painter.h"
#include "engine/ui/MethodBinding.h"
#include "engine/ui/UiRect.h"

#include <algorithm>
#include <array>

namespace engine {

void Toggle::Declare(TypeBuilder<Toggle>& t) {
    DeclareSelectable(t);
    t.Field("isOn", &Toggle::isOn)
        .Field("checkmark", &Toggle::checkmark)
        .Field("onValueChanged", &Toggle::onValueChanged)
        .Field("checkmarkColor", &Toggle::checkmarkColor);
}

void Toggle::Awake() { ShowState(); }

void Toggle::ShowState() {
    // Deactivating its own object would take the toggle away with the mark, so that case is left
    // alone.
    if (checkmark && checkmark != &gameObject()) checkmark->SetActive(isOn);
}

void Toggle::SetIsOn(bool on, bool notify) {
    if (on == isOn) return;
    isOn = on;
    ShowState();
    if (!notify) return;
    MethodBinding::InvokeAll(onValueChanged, isOn ? 1 : 0, Source("onValueChanged"));
    // A callback may add another and reallocate the vector; the copy keeps this loop valid.
    const auto snapshot = callbacks_;
    for (const auto& callback : snapshot) callback(isOn);
}

void Toggle::Clicked() { SetIsOn(!isOn); }

void Toggle::DrawCheckmark(Painter& painter, const UiRect& r) const {
    if (!isOn || checkmark) return;
    const float side = std::min(r.w, r.h);
    const Vec2 c = r.Centre();
    // For a 40 by 40 rect centred at (100, 100) the points are (88.8, 100.8), (96.8, 108.8) and
    // (112, 91.2), stroked 4.8 wide.
    const std::array<Vec2, 3> tick{Vec2{c.x - side * 0.28f, c.y + side * 0.02f}, Vec2{c.x - side * 0.08f, c.y + side * 0.22f},
                                   Vec2{c.x + side * 0.3f, c.y - side * 0.22f}};
    painter.StrokePolyline(tick, std::max(2.0f, side * 0.12f), checkmarkColor, false);
}

}  // namespace engine
