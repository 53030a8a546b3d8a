#pragma once

#include "engine/core/Color.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Vec2.h"
#include "engine/ui/PointerHandler.h"

#include <string>
#include <vector>

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace game {

/// An on-screen stick: a knob that follows one finger inside a ring and springs back to the
/// centre when the finger lifts, three arm segments trailing between knob and centre,
/// direction events that fire once per crossing of a threshold, and optionally an object it
/// moves and turns itself. Positions are reference pixels from the centre of this object's
/// rect, y up; the knob and arms are children anchored at that centre.
class JoystickController : public engine::Component, public engine::PointerHandler {
public:
    /// Arm segments from the centre outwards, and the knob.
    engine::RectTransform* arm1 = nullptr;
    engine::RectTransform* arm2 = nullptr;
    engine::RectTransform* arm3 = nullptr;
    engine::RectTransform* joystickButton = nullptr;
    /// Radius of the knob's circle, reference pixels.
    float maxStickRadius = 90.0f;
    /// Scale of the arms' tilt, degrees.
    float maxArmAngle = 20.0f;
    /// Distance a finger must travel before it counts as dragging.
    float dragDetectionThreshold = 10.0f;
    /// Deflection (0..1) that fires a direction event.
    float directionThreshold = 0.5f;
    /// How fast each arm follows, and its reach as a fraction of maxStickRadius.
    float arm1SpeedFactor = 0.05f, arm2SpeedFactor = 0.1f, arm3SpeedFactor = 0.2f;
    float arm1Range = 0.1f, arm2Range = 0.2f, arm3Range = 0.4f;
    /// 1 free, 2 vertical only, 3 horizontal only, 4 the dominant axis only.
    int movementMode = 1;
    /// Moved (along its up axis) and turned by the stick while dragging; may be empty.
    engine::GameObject* machine = nullptr;
    float machineMovementSpeed = 8.0f;   // units per second at full deflection
    float machineRotationSpeed = 150.0f;  // degrees per second at full deflection
    /// Bindings ("Object:Method") fired by the direction crossings and the finger.
    std::vector<std::string> onUpDirection, onDownDirection, onLeftDirection, onRightDirection;
    std::vector<std::string> onPointerDownEvent, onPointerUpEvent;

    /// Knob deflection over maxStickRadius; length at most 1, exactly (0, 0) at rest.
    engine::Vec2 InputVector() const { return inputVector_; }
    bool IsDragging() const { return isDragging_; }

    /// Knob and arms back to the centre.
    void ResetAllPositions();
    /// Re-arms the four direction events.
    void ResetDirectionTriggers();
    /// Arms upright.
    void ResetRotations();

    static void Declare(engine::TypeBuilder<JoystickController>& t);

    void Start() override;
    void Update() override;
    void OnPointerDown(const engine::PointerEventData& event) override;
    void OnDrag(const engine::PointerEventData& event) override;
    void OnPointerUp(const engine::PointerEventData& event) override;

private:
    /// The point in this rect's centred reference pixels; false for a rect of no size.
    bool ToLocal(engine::Vec2 screen, engine::Vec2& local) const;
    void DragStep(const engine::PointerEventData& event);
    engine::Vec2 Constrain(engine::Vec2 p) const;
    void FollowWithArms();
    void PlaceAll() const;
    void ShowDeflection();
    void FireDirections();
    void MoveMachine(float dt) const;
    engine::Image* KnobImage() const;

    engine::Vec2 inputVector_{};
    engine::Vec2 defaultPosition_{};
    engine::Color defaultColor_ = engine::Color::White();
    engine::Vec2 buttonPosition_{}, arm1Position_{}, arm2Position_{}, arm3Position_{};
    engine::Vec2 buttonPreviousPosition_{}, dragStartPosition_{};
    bool isDragging_ = false, touchStartedInside_ = false;
    bool upTriggered_ = false, downTriggered_ = false, leftTriggered_ = false, rightTriggered_ = false;
    /// The finger that holds the stick; others landing on it are ignored.
    int finger_ = -1;
};

}  // namespace game
