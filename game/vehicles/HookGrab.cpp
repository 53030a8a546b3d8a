/*
 * Joins an item to the hook with a physics joint and lets it go on a later press. Collision
 * callbacks try the grab, while Update watches for the releasing press, so the two halves meet
 * through the vehicle's ItemIsGrabbed flag and the stored press counter. A release removes the
 * joint, passes on the swing and starts a timed pause that blocks new grabs.
 */
#include "game/vehicles/HookGrab.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/level/BaseItemScript.h"
#include "game/level/ControlState.h"
#include "game/level/LapTimeManagerScript.h"
#include "game/vehicles/BaseCarScript.h"

namespace game {

void HookGrab::Awake() {
    engine::GameObject* manager = gameObject().GetScene().Find("LapTimeManager");
    LapTimeManager = manager ? manager->GetComponent<LapTimeManagerScript>() : nullptr;
    // The nearest vehicle above the hook, not a vehicle found by name: a level may hold two
    // vehicles of one kind, and each hook must answer to its own.
    engine::GameObject* parent = gameObject().Parent();
    // The search starts at the hook's parent, so the hook object itself is left out.
    ParentScript = parent ? parent->GetComponentInParent<BaseCarScript>() : nullptr;
    GrabColl = gameObject().GetComponent<engine::Collider2D>();
    if (!LapTimeManager || !ParentScript)
        engine::Log::Write("HookGrab: " + gameObject().Path() +
                           " needs a LapTimeManager and a vehicle above it; it will grab nothing");
}

void HookGrab::OnCollisionEnter2D(const engine::Collision2D& collision) {
    // The flag is optional: it stays null until a vehicle calls ReportContactTo.
    if (contactFlag_) *contactFlag_ = true;
    TryAttach(collision);
}

// Needed besides the enter callback because the button may be pressed, or the drop pause may end,
// while the hook is already resting on the item.
void HookGrab::OnCollisionStay2D(const engine::Collision2D& collision) { TryAttach(collision); }

void HookGrab::OnCollisionExit2D(const engine::Collision2D&) {
    if (contactFlag_) *contactFlag_ = false;
}

void HookGrab::TryAttach(const engine::Collision2D& collision) {
    if (!ParentScript || !LapTimeManager || !ParentScript->InputEnabled) return;
    const ControlState& controls = LapTimeManager->Controls;
    // The empty check protects the contacts.front() call below, and the item must have a body for
    // the joint to connect to.
    if (!collision.gameObject || !collision.rigidbody || collision.contacts.empty()) return;
    if (collision.gameObject->Layer() != LapTimeManager->layerItem || DropIsGoingOnForAMoment ||
        !controls.BtnGrabItemTouched || ParentScript->ItemIsGrabbed)
        return;

    // The item is held where the hook touched it, in its body's own coordinates.
    engine::GameObject& itemBody = collision.rigidbody->gameObject();
    // Local coordinates keep the hold point fixed on the item however it later moves or turns.
    const engine::Vec2 connectedAnchor = itemBody.transform.InverseTransformPoint(collision.contacts.front().point);
    // Set before the joint is made, so a further contact report finds the hook occupied and adds
    // no second joint.
    ParentScript->ItemIsGrabbed = true;
    if (settings_.Joint == HookGrabSettings::JointKind::Distance) {
        auto* rod = gameObject().AddComponent<engine::DistanceJoint2D>();
        rod->setDistance(settings_.Distance);
        joint_ = rod;
    } else {
        joint_ = gameObject().AddComponent<engine::HingeJoint2D>();
    }
    joint_->setConnectedBody(collision.rigidbody);
    joint_->setConnectedAnchor(connectedAnchor);
    joint_->setAnchor(settings_.Anchor);
    Item = collision.gameObject;
    // The handle, unlike the raw Item pointer, can be asked later whether the item still exists.
    itemHandle_ = engine::ObjectHandle(collision.gameObject);
    SetItemMarkedGrabbed(true);
    // If press 5 made the grab, Update ignores the button while the counter is still 5 and
    // releases at press 6. Without this the grabbing press would drop the item at once.
    TouchIdCheck = controls.TouchIdGrabItem;
}

void HookGrab::Update() {
    if (!ParentScript || !LapTimeManager) return;
    const ControlState& controls = LapTimeManager->Controls;
    if (ParentScript->InputEnabled && ParentScript->ItemIsGrabbed && controls.BtnGrabItemTouched &&
        controls.TouchIdGrabItem != TouchIdCheck)
        Release();
}

void HookGrab::Release() {
    SetItemMarkedGrabbed(false);
    ParentScript->ItemIsGrabbed = false;
    DropIsGoingOnForAMoment = true;
    if (joint_) {
        // Off at once, so no physics step holds the item before the component goes.
        joint_->SetEnabled(false);
        engine::GameObject::Destroy(*joint_);
        // From here HeldLoad returns null, but itemHandle_ is kept, so HeldBody can still find the
        // body that needs its release speed.
        joint_ = nullptr;
    }
    // The item falls at its own speed but carries the hook's sideways swing.
    engine::Rigidbody2D* item = HeldBody();
    const engine::Rigidbody2D* hook = gameObject().GetComponent<engine::Rigidbody2D>();
    // With the hook moving at (2, -1) and the item at (0, -3), the item leaves at (2, -3).
    if (item && hook) item->setVelocity({hook->velocity().x, item->velocity().y});
    LetTheItemDropForAMoment();
    // Where the setting is off, a button still held when the pause ends can grab again without a
    // new press.
    if (settings_.ReleaseClearsGrabButton) LapTimeManager->Controls.BtnGrabItemTouched = false;
}

void HookGrab::LetTheItemDropForAMoment() {
    if (settings_.ColliderOffDuringPause && GrabColl) GrabColl->SetEnabled(false);
    // The pause flag is already set by Release; this sequence is what clears it. The collider is
    // switched on in either case, which changes nothing if it was left on.
    StartSequence(engine::Sequence().Wait(settings_.DropPause).Then([this] {
        DropIsGoingOnForAMoment = false;
        if (GrabColl) GrabColl->SetEnabled(true);
    }));
}

void HookGrab::SetItemMarkedGrabbed(bool grabbed) const {
    if (!settings_.MarksItemGrabbed) return;
    // An item destroyed while held gives null here, and then nothing is marked.
    engine::GameObject* item = itemHandle_.Get();
    if (BaseItemScript* script = item ? item->GetComponentInParent<BaseItemScript>() : nullptr) script->IsGrabbed = grabbed;
}

// Searches upward from the touched object, since the collider may sit on a child of the body.
engine::Rigidbody2D* HookGrab::HeldBody() const {
    engine::GameObject* item = itemHandle_.Get();
    return item ? item->GetComponentInParent<engine::Rigidbody2D>() : nullptr;
}

}  // namespace game
