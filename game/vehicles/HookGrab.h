#pragma once

#include "engine/core/ComponentType.h"
#include "engine/core/ObjectHandle.h"
#include "game/vehicles/HookGrabSettings.h"

namespace engine {
class Collider2D;
class Rigidbody2D;
class Joint2D;
struct Collision2D;
}  // namespace engine

namespace game {

class BaseCarScript;
class LapTimeManagerScript;

/// The hook of a lifting vehicle, on the hook body (the vehicle's `Grab` object). While the
/// player holds the grab button and the hook touches an item of the item layer, the item is
/// joined to the hook where it touched; the next press (never the one that made the grab) lets
/// it go, with the hook's sideways speed, and the hook takes nothing for a short pause. Only the
/// active vehicle's hook acts. The variants differ only in their HookGrabSettings row.
class HookGrab : public engine::Component {
public:
    /// Found at creation through the object name "LapTimeManager".
    LapTimeManagerScript* LapTimeManager = nullptr;
    /// The vehicle this hook belongs to: the nearest vehicle component above the hook.
    BaseCarScript* ParentScript = nullptr;
    /// True during the drop pause; no grab is made while it is.
    bool DropIsGoingOnForAMoment = false;
    /// The item held, or last held.
    engine::GameObject* Item = nullptr;
    /// The hook's own collider; off during the pause where the settings say so.
    engine::Collider2D* GrabColl = nullptr;
    /// The grab press counter at the press that made the grab.
    int TouchIdCheck = 0;

    /// The settings row this hook runs with.
    const HookGrabSettings& Settings() const { return settings_; }
    /// Vehicles whose winch stops lowering on contact hand their flag here: it is set when
    /// the hook starts touching anything and cleared when any contact ends.
    void ReportContactTo(bool* flag) { contactFlag_ = flag; }
    /// The body of the item on the hook now; null when the hook holds nothing.
    engine::Rigidbody2D* HeldLoad() const { return joint_ ? HeldBody() : nullptr; }

    void Awake() override;
    void Update() override;
    /// Contact reports: the attach step on first touch and on every step in touch.
    /// @warning Runs after the physics step; it adds a joint, which the engine allows here.
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnCollisionStay2D(const engine::Collision2D& collision) override;
    void OnCollisionExit2D(const engine::Collision2D& collision) override;

protected:
    explicit HookGrab(const HookGrabSettings& settings) : settings_(settings) {}

    template <class C>
    static void DeclareHook(engine::TypeBuilder<C>& t) {
        t.Field("DropIsGoingOnForAMoment", &C::DropIsGoingOnForAMoment)
            .Field("Item", &C::Item)
            .Field("TouchIdCheck", &C::TouchIdCheck);
    }

private:
    void TryAttach(const engine::Collision2D& collision);
    void Release();
    void LetTheItemDropForAMoment();
    void SetItemMarkedGrabbed(bool grabbed) const;
    engine::Rigidbody2D* HeldBody() const;

    HookGrabSettings settings_;
    bool* contactFlag_ = nullptr;
    /// The joint to the held item, on this hook's own object.
    engine::Joint2D* joint_ = nullptr;
    /// The held item by handle: it may be destroyed while held.
    engine::ObjectHandle itemHandle_;
};

}  // namespace game
