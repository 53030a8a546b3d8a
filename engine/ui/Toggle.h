#pragma once

#include "engine/ui/Selectable.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Painter;
struct UiRect;

/// An on/off widget: a click flips isOn and calls onValueChanged with 1 (on) or 0 (off).
/// The on state shows `checkmark` (an object activated while on) or, without one, a tick
/// drawn over the toggle's rect.
class Toggle : public Selectable {
public:
    bool isOn = false;
    GameObject* checkmark = nullptr;
    std::vector<std::string> onValueChanged;
    Color checkmarkColor{0.15f, 0.15f, 0.15f, 1.0f};

    /// Sets the state; calls the handlers only when it changes and `notify` is set.
    void SetIsOn(bool on, bool notify = true);
    void AddOnValueChanged(std::function<void(bool)> callback) { callbacks_.push_back(std::move(callback)); }
    /// The built-in tick, drawn by the UI after the toggle's own graphics.
    void DrawCheckmark(Painter& painter, const UiRect& screenRect) const;

    void Awake() override;

    static void Declare(TypeBuilder<Toggle>& t);

protected:
    void Clicked() override;

private:
    void ShowState();

    std::vector<std::function<void(bool)>> callbacks_;
};

}  // namespace engine
