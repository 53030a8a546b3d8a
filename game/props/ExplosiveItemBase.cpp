/*
 * Runs an explosive item from knock to level failure. Awake finds the level manager and the
 * particles; a collision then passes the hook, level and hardness tests, which subclasses partly
 * answer, before BlowUp runs. BlowUp hides the item, stops its collisions and hands the ending to
 * the manager and its camera.
 */
#include "game/props/ExplosiveItemBase.h"

#include "engine/audio/EffectSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/Renderer.h"
#include "game/camera/CameraScript.h"
#include "game/level/LapTimeManagerScript.h"

namespace game {

void ExplosiveItemBase::Awake() {
    BaseItemScript::Awake();
    engine::GameObject* manager = gameObject().GetScene().Find("LapTimeManager");
    LapTimeManager = manager ? manager->GetComponent<LapTimeManagerScript>() : nullptr;
    const auto& children = gameObject().Children();
    // Only the first child is looked at, so the order of children in the scene matters.
    Explosion = children.empty() ? nullptr : children.front()->GetComponent<engine::ParticleBurst>();
}

void ExplosiveItemBase::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (!collision.gameObject || IsHook(*collision.gameObject)) return;
    if (LapTimeManager && LapTimeManager->LevelCompleted) return;
    // ItemIsDestroyed keeps a second contact from repeating the blast and the failure.
    if (!IsHardEnough(collision.relativeVelocity) || ItemIsDestroyed) return;
    BlowUp();
}

void ExplosiveItemBase::BlowUp() {
    if (Explosion) Explosion->Play();
    if (ExplosionSound && SoundIsOn()) ExplosionSound->Play();
    if (auto* renderer = gameObject().GetComponent<engine::Renderer>()) renderer->SetEnabled(false);
    if (auto* collider = gameObject().GetComponent<engine::Collider2D>()) collider->SetEnabled(false);
    // Corner objects carry their own colliders, which would otherwise go on blocking things after
    // the item is gone; empty entries are skipped.
    for (engine::GameObject* corner : ListOfColliders)
        if (auto* collider = corner ? corner->GetComponent<engine::Collider2D>() : nullptr) collider->SetEnabled(false);
    ItemIsDestroyed = true;
    if (!LapTimeManager) {
        engine::Log::Write("Explosive: " + gameObject().Path() + " blew up in a scene without a LapTimeManager");
        return;
    }
    // Input goes first, so that vehicles cannot be driven while the camera shakes.
    LapTimeManager->SetAllCarInputEnablesFalse();
    if (CameraScript* camera = LapTimeManager->ScriptForCamera) {
        camera->Shake();
    } else {
        // Without a camera to shake the level still fails, at once.
        engine::Log::Write("Explosive: no level camera to shake; the level fails at once");
        LapTimeManager->FailLevel();
    }
}

}  // namespace game
