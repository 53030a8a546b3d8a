#pragma once

#include "engine/core/ComponentType.h"
#include "engine/ui/PointerHandler.h"

#include <vector>

namespace engine {

/// The pressable part of a widget (Button, Toggle): which fingers hold it and how it looks.
/// It counts as pressed while any finger holds it; Pressed fires when the first finger goes
/// down, Released when the last one comes up, Clicked when that last finger came up over it.
/// A non-interactable widget takes no new fingers but still blocks what lies under it.
class Selectable : public Component, public PointerHandler {
public:
    bool interactable = true;
    /// Multiplies the widget's colour while pressed (a darker look).
    Color pressedTint{0.78f, 0.78f, 0.78f, 1.0f};
    /// Multiplies the widget's colour while not interactable.
    Color disabledTint{0.78f, 0.78f, 0.78f, 0.5f};

    bool IsPressed() const { return !fingers_.empty(); }
    /// The tint for the widget's graphics now.
    Color Tint() const;

    bool AcceptsPointer() const override { return interactable; }
    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnPointerClick(const PointerEventData& event) override;

protected:
    virtual void Pressed() {}
    virtual void Released() {}
    virtual void Clicked() {}
    /// "Canvas/Panel/Button onClick": names the widget in binding log lines.
    std::string Source(const char* event) const;

    template <class C>
    static void DeclareSelectable(TypeBuilder<C>& t) {
        t.Field("interactable", static_cast<bool C::*>(&Selectable::interactable))
            .Field("pressedTint", static_cast<Color C::*>(&Selectable::pressedTint))
            .Field("disabledTint", static_cast<Color C::*>(&Selectable::disabledTint));
    }

private:
    std::vector<int> fingers_;
    int lastReleasedBy_ = -1;  // the finger whose up released the widget, until its click
};

}  // namespace engine
