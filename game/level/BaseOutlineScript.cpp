/*
 * Turns trigger reports about an item's corners into the item's IsInside flag and the outline's
 * look. Stay and exit reports set or clear one corner flag on the item through SetCornerFlag;
 * Update then combines the flags, publishes the result and picks the picture. The flags live on
 * the item, not here, so the outline works on lists that the item's Awake must have built.
 */
#include "game/level/BaseOutlineScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/BaseItemScript.h"
#include "game/level/LapTimeManagerScript.h"

namespace game {

namespace {
// In place the outline is drawn above the items, otherwise behind them; always half see-through.
constexpr int kSortingOrderInPlace = 1;
constexpr int kSortingOrderWaiting = -10;
constexpr float kAlpha = 0.5f;
}  // namespace

void BaseOutlineScript::Declare(engine::TypeBuilder<BaseOutlineScript>& t) {
    t.Field("CorrespondingItemScript", &BaseOutlineScript::CorrespondingItemScript)
        .Field("SpriteGreen", &BaseOutlineScript::SpriteGreen)
        .Field("SpriteOriginal", &BaseOutlineScript::SpriteOriginal);
}

void BaseOutlineScript::Awake() {
    engine::GameObject* manager = gameObject().GetScene().Find("LapTimeManager");
    LapTimeManager = manager ? manager->GetComponent<LapTimeManagerScript>() : nullptr;
    RendererForItem = gameObject().GetComponent<engine::SpriteRenderer>();
    if (!CorrespondingItemScript)
        engine::Log::Write("BaseOutlineScript: " + gameObject().Path() + " has no CorrespondingItemScript");
    if (!RendererForItem) engine::Log::Write("BaseOutlineScript: " + gameObject().Path() + " has no SpriteRenderer");
}

void BaseOutlineScript::Update() {
    // In a level the outline is not meant for, nothing is written, so IsInside and the sprite keep
    // the values they had.
    if (!WorksInThisLevel() || !CorrespondingItemScript) return;
    const bool inPlace =
        LapTimeManagerScript::CheckIfAllBooleanVariablesAreTrueInAList(CorrespondingItemScript->ListOfTriggerBooleans);
    // Published before the renderer check, so an outline without a sprite still counts for the
    // goal.
    CorrespondingItemScript->IsInside = inPlace;
    if (!RendererForItem) return;
    RendererForItem->sprite = inPlace ? SpriteGreen : SpriteOriginal;
    if (ChangesSortingOrder()) RendererForItem->sortingOrder = inPlace ? kSortingOrderInPlace : kSortingOrderWaiting;
    // Changes alpha alone, which keeps the red, green and blue set in the scene.
    RendererForItem->color.a = kAlpha;
}

void BaseOutlineScript::OnTriggerStay2D(engine::Collider2D& other) { SetCornerFlag(other.gameObject(), true); }

void BaseOutlineScript::OnTriggerExit2D(engine::Collider2D& other) { SetCornerFlag(other.gameObject(), false); }

void BaseOutlineScript::SetCornerFlag(const engine::GameObject& corner, bool inside) {
    if (!WorksInThisLevel() || !CorrespondingItemScript) return;
    const int index = CorrespondingItemScript->CornerIndexOf(corner);
    // Other colliders that touch the region, such as vehicle parts, give index -1 and are ignored.
    // With three of four flags true the item still counts as outside.
    if (index >= 0) CorrespondingItemScript->ListOfTriggerBooleans[index] = inside;
}

}  // namespace game
