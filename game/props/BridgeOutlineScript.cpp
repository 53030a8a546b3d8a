/*
 * Works out from corner marks whether a bridge part lies in an outline. The trigger callbacks
 * write the marks onto the part, and Update reads them back, sets the in-place flags and picks the
 * picture. Both sides ask for the mode anew each time, so the level's current numbers decide which
 * parts are involved.
 */
#include "game/props/BridgeOutlineScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/LapTimeManagerScript.h"
#include "game/props/BridgePartScript.h"
#include "game/props/PropLevel.h"

namespace game {

namespace {
constexpr float kAlpha = 0.5f;
}  // namespace

void BridgeOutlineScript::Awake() {
    LapTimeManager = PropLevel::Find(*this, "BridgeOutlineScript");
    RendererForOutline = gameObject().GetComponent<engine::SpriteRenderer>();
    // An idle outline watches no parts, so it logs nothing. The level has to be found before this
    // loop, as the mode depends on it.
    for (const BridgePartScript* part : WatchedParts())
        if (!part)
            engine::Log::Write("BridgeOutlineScript: " + gameObject().Path() +
                               " lacks a bridge part it watches in this level; it ignores the missing one");
}

BridgeOutlineScript::Mode BridgeOutlineScript::CurrentMode() const {
    return LapTimeManager ? ModeIn(LapTimeManager->WorldNumber, LapTimeManager->LevelNumber) : Mode::Idle;
}

std::vector<BridgePartScript*> BridgeOutlineScript::WatchedParts() const {
    switch (CurrentMode()) {
        case Mode::Idle: return {};
        case Mode::LatchPart1: return {ScriptForBridgePart1};
        case Mode::EitherPart: return {ScriptForBridgePart1, ScriptForBridgePart2};
    }
    return {};
}

void BridgeOutlineScript::OnTriggerStay2D(engine::Collider2D& other) { MarkCorner(other, true); }

void BridgeOutlineScript::OnTriggerExit2D(engine::Collider2D& other) { MarkCorner(other, false); }

void BridgeOutlineScript::MarkCorner(const engine::Collider2D& corner, bool inside) {
    for (BridgePartScript* part : WatchedParts()) {
        if (!part) continue;
        const int index = part->CornerIndexOf(corner.gameObject());
        if (index < 0) continue;
        // One index serves both lists. The outline's list has four entries, so the index must be 0
        // to 3.
        part->ListOfTriggerBooleans[index] = inside;
        part->InsideOutline(outline_)[index] = inside;
    }
}

void BridgeOutlineScript::Update() {
    if (BridgePart1IsInPlace && BridgePart2IsInPlace) return;
    switch (CurrentMode()) {
        case Mode::Idle: return;
        case Mode::LatchPart1:
            // This return is the latch: once the part is in, its corners are not checked again,
            // and moving it out does not clear the flag.
            if (BridgePart1IsInPlace) return;
            BridgePart1IsInPlace = LiesInside(ScriptForBridgePart1);
            Show(BridgePart1IsInPlace);
            return;
        case Mode::EitherPart:
            // Part 1 is looked at only while part 2 is not in; with part 1 in, part 2 is not
            // looked at: the outline holds one part at a time.
            if (!BridgePart2IsInPlace) {
                BridgePart1IsInPlace = LiesInside(ScriptForBridgePart1);
                Show(BridgePart1IsInPlace);
            }
            if (BridgePart1IsInPlace) return;
            BridgePart2IsInPlace = LiesInside(ScriptForBridgePart2);
            // The last call decides the picture: in the step that first finds part 2 inside, the
            // original picture is set above and green here. When part 2 leaves, its flag clears
            // here and part 1 is looked at again from the next step.
            Show(BridgePart2IsInPlace);
            return;
    }
}

bool BridgeOutlineScript::LiesInside(BridgePartScript* part) {
    // A missing part counts as not inside.
    return part && LapTimeManagerScript::CheckIfAllBooleanVariablesAreTrueInAList(part->InsideOutline(outline_));
}

void BridgeOutlineScript::Show(bool inPlace) {
    if (!RendererForOutline) return;
    RendererForOutline->sprite = inPlace ? SpriteGreen : SpriteOriginal;
    RendererForOutline->color.a = kAlpha;
}

}  // namespace game
