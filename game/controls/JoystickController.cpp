/*
 * Turns one finger's touch into a knob position, a deflection vector of length up to 1, direction
 * events and machine motion. OnPointerDown claims the finger; it and OnDrag feed DragStep, which
 * limits the point, moves the knob and its trailing arms, and fires the direction bindings. Update
 * reads the stored deflection each frame, so a finger held still keeps the machine moving.
 * OnPointerUp frees the finger and restores the rest pose that Start recorded.
 */
#include "game/controls/JoystickController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/MethodBinding.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace game {

namespace {

// Pulls p back onto the circle of `radius` around the origin when it lies outside.
engine::Vec2 WithinRadius(engine::Vec2 p, float radius) {
    const float length = p.Length();
    // Shortens without changing direction: (6, 8) has length 10, so a radius of 5 gives (3, 4).
    return length > radius && length > 0.0f ? p * (radius / length) : p;
}

// Covers the given fraction of the gap: from 0 to 10 with factor 0.3 gives 3. A factor of 1 or
// more lands on the target instead of overshooting.
engine::Vec2 Towards(engine::Vec2 from, engine::Vec2 to, float factor) {
    return factor >= 1.0f ? to : from + (to - from) * factor;
}

void Place(engine::RectTransform* rect, engine::Vec2 position) {
    if (rect) rect->anchoredPosition = position;
}

}  // namespace

void JoystickController::Declare(engine::TypeBuilder<JoystickController>& t) {
    using T = JoystickController;
    // DragStep and ShowDeflection divide by maxStickRadius, so its lower limit has to stay above
    // zero.
    t.Field("arm1", &T::arm1)
        .Field("arm2", &T::arm2)
        .Field("arm3", &T::arm3)
        .Field("joystickButton", &T::joystickButton)
        .Field("maxStickRadius", &T::maxStickRadius, 1.0, 1e4)
        .Field("maxArmAngle", &T::maxArmAngle, -360.0, 360.0)
        .Field("dragDetectionThreshold", &T::dragDetectionThreshold, 0.0, 1e4)
        .Field("directionThreshold", &T::directionThreshold, 0.0, 1.0)
        .Field("arm1SpeedFactor", &T::arm1SpeedFactor, 0.0, 10.0)
        .Field("arm2SpeedFactor", &T::arm2SpeedFactor, 0.0, 10.0)
        .Field("arm3SpeedFactor", &T::arm3SpeedFactor, 0.0, 10.0)
        .Field("arm1Range", &T::arm1Range, 0.0, 1.0)
        .Field("arm2Range", &T::arm2Range, 0.0, 1.0)
        .Field("arm3Range", &T::arm3Range, 0.0, 1.0)
        .Field("movementMode", &T::movementMode, 1, 4)
        .Field("machine", &T::machine)
        .Field("machineMovementSpeed", &T::machineMovementSpeed, -1e4, 1e4)
        .Field("machineRotationSpeed", &T::machineRotationSpeed, -1e5, 1e5)
        .Field("onUpDirection", &T::onUpDirection)
        .Field("onDownDirection", &T::onDownDirection)
        .Field("onLeftDirection", &T::onLeftDirection)
        .Field("onRightDirection", &T::onRightDirection)
        .Field("onPointerDownEvent", &T::onPointerDownEvent)
        .Field("onPointerUpEvent", &T::onPointerUpEvent);
}

engine::Image* JoystickController::KnobImage() const {
    return joystickButton ? joystickButton->gameObject().GetComponent<engine::Image>() : nullptr;
}

void JoystickController::Start() {
    // The knob's scene position becomes the rest position for the arms as well; their own scene
    // positions are not kept.
    defaultPosition_ = joystickButton ? joystickButton->anchoredPosition : engine::Vec2{};
    if (const engine::Image* knob = KnobImage()) defaultColor_ = knob->color;
    ResetAllPositions();
}

void JoystickController::ResetAllPositions() {
    buttonPosition_ = arm1Position_ = arm2Position_ = arm3Position_ = defaultPosition_;
    // Without this the next touch would push the arms by a step measured from where the last one
    // ended.
    buttonPreviousPosition_ = defaultPosition_;
    PlaceAll();
}

void JoystickController::ResetDirectionTriggers() { upTriggered_ = downTriggered_ = leftTriggered_ = rightTriggered_ = false; }

void JoystickController::ResetRotations() {
    for (engine::RectTransform* arm : {arm1, arm2, arm3})
        if (arm) arm->transform().SetLocalRotation(0.0f);
}

bool JoystickController::ToLocal(engine::Vec2 screen, engine::Vec2& local) const {
    const engine::UiRect rect = engine::RectTransform::ScreenRectOf(gameObject(), engine::RectTransform::CurrentScreenSize());
    const engine::UiRect reference =
        engine::RectTransform::ReferenceRectOf(gameObject(), engine::RectTransform::CurrentScreenSize());
    // An area without size cannot be converted; the caller's point is then left untouched.
    if (rect.w <= 0.0f || rect.h <= 0.0f || reference.w <= 0.0f) return false;
    const float perReferencePixel = rect.w / reference.w;
    const engine::Vec2 centre = rect.Centre();
    // Screen y grows downwards and local y upwards, hence the swapped subtraction. With 300 screen
    // pixels for a reference width of 200 the scale is 1.5, so a touch 75 right of and 30 above
    // the centre becomes (50, 20).
    local = {(screen.x - centre.x) / perReferencePixel, (centre.y - screen.y) / perReferencePixel};
    return true;
}

void JoystickController::OnPointerDown(const engine::PointerEventData& event) {
    if (finger_ >= 0) return;  // a second finger on the stick leaves the first one in charge
    engine::Vec2 point;
    if (!ToLocal(event.position, point)) return;
    // Claimed only after the conversion succeeded, so a failed touch leaves the stick free for
    // another finger.
    finger_ = event.finger;
    touchStartedInside_ = true;
    dragStartPosition_ = point;
    // The knob goes to the finger at once, so direction bindings can fire before the pointer-down
    // ones.
    DragStep(event);
    engine::MethodBinding::InvokeAll(onPointerDownEvent, std::nullopt, gameObject().Path() + " onPointerDownEvent");
}

void JoystickController::OnDrag(const engine::PointerEventData& event) {
    if (event.finger == finger_) DragStep(event);
}

void JoystickController::DragStep(const engine::PointerEventData& event) {
    engine::Vec2 p;
    if (!touchStartedInside_ || !ToLocal(event.position, p)) return;
    // Measured on the raw point and latched until the finger lifts. Knob, arms and directions
    // respond below the threshold too; only the machine waits for it.
    if (!isDragging_ && engine::Vec2::Distance(dragStartPosition_, p) > dragDetectionThreshold) isDragging_ = true;
    // The axis limit comes before the radius: in mode 3 with radius 100, (120, 160) becomes (120,
    // 0) and then (100, 0). The other order would give only (60, 0).
    p = WithinRadius(Constrain(p), maxStickRadius);
    buttonPosition_ = p;
    inputVector_ = p / maxStickRadius;
    FollowWithArms();
    PlaceAll();
    ShowDeflection();
    FireDirections();
    // Updated last, because FollowWithArms needs the old value to measure the knob's step.
    buttonPreviousPosition_ = buttonPosition_;
}

engine::Vec2 JoystickController::Constrain(engine::Vec2 p) const {
    const float margin = 0.1f * maxStickRadius;
    switch (movementMode) {
        case 2: return {0.0f, p.y};
        case 3: return {p.x, 0.0f};
        // Mode 4 keeps the dominant axis only if it leads by a tenth of the radius. With radius
        // 100, (50, 35) becomes (50, 0), while (50, 45) keeps both axes.
        case 4:
            if (std::abs(p.x) > std::abs(p.y) + margin) return {p.x, 0.0f};
            if (std::abs(p.y) > std::abs(p.x) + margin) return {0.0f, p.y};
            return p;
        default: return p;
    }
}

void JoystickController::FollowWithArms() {
    const engine::Vec2 d = buttonPosition_ - buttonPreviousPosition_;
    // Each arm first takes its own share of the knob's step; tiny steps are skipped, but the pull
    // below still runs.
    if (d.Length() > 0.01f) {
        arm1Position_ += d * arm1SpeedFactor;
        arm2Position_ += d * arm2SpeedFactor;
        arm3Position_ += d * arm3SpeedFactor;
    }
    // The chain runs from the knob inwards, each arm closing on the already updated one before it.
    // In reverse order the arms would chase positions from the previous step.
    arm3Position_ = Towards(arm3Position_, buttonPosition_, arm3SpeedFactor);
    arm2Position_ = Towards(arm2Position_, arm3Position_, arm2SpeedFactor);
    arm1Position_ = Towards(arm1Position_, arm2Position_, arm1SpeedFactor);
    // Limited last, so no speed factor can carry an arm beyond its share of the radius.
    arm1Position_ = WithinRadius(arm1Position_, maxStickRadius * arm1Range);
    arm2Position_ = WithinRadius(arm2Position_, maxStickRadius * arm2Range);
    arm3Position_ = WithinRadius(arm3Position_, maxStickRadius * arm3Range);
}

void JoystickController::PlaceAll() const {
    Place(joystickButton, buttonPosition_);
    Place(arm1, arm1Position_);
    Place(arm2, arm2Position_);
    Place(arm3, arm3Position_);
}

void JoystickController::ShowDeflection() {
    const float reach = (buttonPosition_ - defaultPosition_).Length();
    if (engine::Image* knob = KnobImage()) {
        // A touched knob is dimmed to 0.8 of its colour at rest and to 0.6 one full radius away;
        // halfway gives 0.7. Alpha stays.
        const float shade = 0.8f - 0.2f * reach / maxStickRadius;
        knob->color = {defaultColor_.r * shade, defaultColor_.g * shade, defaultColor_.b * shade, defaultColor_.a};
    }
    // The horizontal share of the deflection, from -1 (left) to 1 (right); zero at rest, where the
    // division would be undefined.
    const float side = reach < 0.00001f ? 0.0f : (buttonPosition_.x - defaultPosition_.x) / reach;
    struct Tilt {
        engine::RectTransform* arm;
        engine::Vec2 position;
        float range, factor;
    };
    for (const Tilt& t : {Tilt{arm1, arm1Position_, arm1Range, -2.0f}, Tilt{arm2, arm2Position_, arm2Range, -1.5f * 0.8f},
                          Tilt{arm3, arm3Position_, arm3Range, -1.2f * 0.6f}}) {
        // A range of zero would make the divisor below zero.
        if (!t.arm || t.range <= 0.0f) continue;
        const float stretch = (t.position - defaultPosition_).Length() / (maxStickRadius * t.range);
        // Full right with an arm at half its range, maxArmAngle 30 and factor -2 gives 1 * 0.5 *
        // 30 * -2 = -30 degrees.
        t.arm->transform().SetLocalRotation(side * stretch * maxArmAngle * t.factor);
    }
}

void JoystickController::FireDirections() {
    const float t = directionThreshold;
    struct Direction {
        bool beyond;
        // A reference, so the writes below reach the member flag and last until the next step.
        bool& triggered;
        const std::vector<std::string>& bindings;
        const char* name;
    };
    for (const Direction& d : {Direction{inputVector_.y > t, upTriggered_, onUpDirection, " onUpDirection"},
                               Direction{inputVector_.y < -t, downTriggered_, onDownDirection, " onDownDirection"},
                               Direction{inputVector_.x < -t, leftTriggered_, onLeftDirection, " onLeftDirection"},
                               Direction{inputVector_.x > t, rightTriggered_, onRightDirection, " onRightDirection"}}) {
        // Fires on crossing the threshold, not while held: with 0.5, the values 0.4, 0.6, 0.8,
        // 0.3, 0.7 fire at 0.6 and 0.7. A diagonal can fire two directions in one step.
        if (!d.beyond) {
            d.triggered = false;
        } else if (!d.triggered) {
            d.triggered = true;
            engine::MethodBinding::InvokeAll(d.bindings, std::nullopt, gameObject().Path() + d.name);
        }
    }
}

void JoystickController::OnPointerUp(const engine::PointerEventData& event) {
    if (event.finger != finger_) return;
    finger_ = -1;
    isDragging_ = touchStartedInside_ = false;
    inputVector_ = {};
    ResetAllPositions();
    if (engine::Image* knob = KnobImage()) knob->color = defaultColor_;
    ResetRotations();
    ResetDirectionTriggers();
    // Invoked last, so the bindings find the stick at rest and free for a new finger.
    engine::MethodBinding::InvokeAll(onPointerUpEvent, std::nullopt, gameObject().Path() + " onPointerUpEvent");
}

void JoystickController::Update() {
    const float squared = engine::Vec2::Dot(inputVector_, inputVector_);
    if (machine && isDragging_ && squared >= 1e-10f) MoveMachine(engine::Engine::Current().GetTime().DeltaTime());
}

void JoystickController::MoveMachine(float dt) const {
    const float x = inputVector_.x, y = inputVector_.y;
    engine::Transform& m = machine->transform;
    // Pushing right turns clockwise, as a driver steering right sees it from above.
    auto turn = [&] { m.SetLocalRotation(m.LocalRotation() - x * machineRotationSpeed * dt); };
    // Moves along the machine's own up axis, so turning changes where a forward push leads.
    auto move = [&] { m.SetPosition(m.Position() + m.Up() * (y * machineMovementSpeed * dt)); };
    switch (movementMode) {
        case 4:
            // The same 0.1 lead as in Constrain, here on the normalised vector; when neither axis
            // leads by that much, the machine stays put.
            if (std::abs(x) > std::abs(y) + 0.1f)
                turn();
            else if (std::abs(y) > std::abs(x) + 0.1f)
                move();
            break;
        case 3: turn(); break;
        case 2: move(); break;
        default:
            // Moving first means this frame's step still follows the heading from before the turn.
            move();
            turn();
    }
}

}  // namespace game
