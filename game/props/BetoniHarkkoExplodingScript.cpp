/*
 * Breaks a block in stages, by the speed of the blows it takes. Awake gathers the parts it works
 * with, and a missing one is tolerated. OnCollisionEnter2D then sorts each blow by speed and moves
 * the two phase flags on, until Shatter hides the block and turns its collider off. The flags only
 * go from false to true here, so a block does not recover.
 */
#include "game/props/BetoniHarkkoExplodingScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/PictureLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/LapTimeManagerScript.h"

#include <cmath>

namespace game {

void BetoniHarkkoExplodingScript::Declare(engine::TypeBuilder<BetoniHarkkoExplodingScript>& t) {
    t.Field("WreckingBall", &BetoniHarkkoExplodingScript::WreckingBall);
}

void BetoniHarkkoExplodingScript::Awake() {
    engine::GameObject* manager = gameObject().GetScene().Find("LapTimeManager");
    LapTimeManager = manager ? manager->GetComponent<LapTimeManagerScript>() : nullptr;
    const auto& children = gameObject().Children();
    // Only the first child is looked at; a burst on a later child is not found.
    Explosion = children.empty() ? nullptr : children.front()->GetComponent<engine::ParticleBurst>();
    spriteRenderer = gameObject().GetComponent<engine::SpriteRenderer>();
    Sprite2 = kCrackedPicture;
    if (!engine::PictureLibrary::Get(Sprite2))
        engine::Log::Write("BetoniHarkkoExplodingScript: no picture \"" + Sprite2 + "\"; a cracked block keeps its look");
    if (!WreckingBall)
        engine::Log::Write("BetoniHarkkoExplodingScript: " + gameObject().Path() + " has no WreckingBall; it never breaks");
}

void BetoniHarkkoExplodingScript::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (!IsWreckingBall(collision)) return;
    // The length of the vector, so direction does not matter: (6, 8) gives 10, a medium blow, and
    // (9, 12) gives 15, a hard one. Exactly 14 still counts as medium, and exactly 9 does nothing.
    const float speed = std::hypot(collision.relativeVelocity.x, collision.relativeVelocity.y);
    if (speed > kHardBlow) {
        // Setting both phases leaves later medium blows nothing to do.
        Phase1 = Phase2 = true;
        if (!ItemIsDestroyed) Shatter();
    } else if (speed > kMediumBlow) {
        if (!Phase1) {
            Phase1 = true;
            if (spriteRenderer) spriteRenderer->sprite = Sprite2;
        } else if (!Phase2) {
            Phase2 = true;
            if (!ItemIsDestroyed) Shatter();
        }
    }
}

bool BetoniHarkkoExplodingScript::IsWreckingBall(const engine::Collision2D& collision) const {
    if (!WreckingBall) return false;
    // The collider that struck may sit on another object than its body, so the body's object is
    // compared too.
    return collision.gameObject == WreckingBall ||
           (collision.rigidbody && &collision.rigidbody->gameObject() == WreckingBall);
}

void BetoniHarkkoExplodingScript::Shatter() {
    if (Explosion) Explosion->Play();
    if (spriteRenderer) spriteRenderer->SetEnabled(false);
    if (auto* collider = gameObject().GetComponent<engine::Collider2D>()) collider->SetEnabled(false);
    ItemIsDestroyed = true;
}

}  // namespace game
