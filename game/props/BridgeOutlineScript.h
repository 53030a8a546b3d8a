#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "game/props/BridgePartScript.h"

#include <string>
#include <vector>

namespace engine {
class Collider2D;
class SpriteRenderer;
}  // namespace engine

namespace game {

class LapTimeManagerScript;

/// Base of the two bridge outlines. An outline marks, on the bridge parts it watches in this
/// level, which corners lie inside it, and turns green while a part lies fully inside. Which
/// parts it watches and whether its in-place flag latches depend on the level (the derived
/// outlines' tables); in other levels it does nothing.
class BridgeOutlineScript : public engine::Component {
public:
    /// Found at creation ("LapTimeManager").
    LapTimeManagerScript* LapTimeManager = nullptr;
    /// The two bridge parts (scene data).
    BridgePartScript* ScriptForBridgePart1 = nullptr;
    BridgePartScript* ScriptForBridgePart2 = nullptr;
    /// Pictures (by name) for a part in place and otherwise.
    std::string SpriteGreen;
    std::string SpriteOriginal;
    /// The outline object's own sprite, found at creation.
    engine::SpriteRenderer* RendererForOutline = nullptr;
    /// Part 1, part 2 lies fully inside this outline.
    bool BridgePart1IsInPlace = false;
    bool BridgePart2IsInPlace = false;

    template <class C>
    static void DeclareOutline(engine::TypeBuilder<C>& t) {
        using PartField = BridgePartScript* C::*;
        t.Field("ScriptForBridgePart1", static_cast<PartField>(&BridgeOutlineScript::ScriptForBridgePart1))
            .Field("ScriptForBridgePart2", static_cast<PartField>(&BridgeOutlineScript::ScriptForBridgePart2))
            .Field("SpriteGreen", &C::SpriteGreen)
            .Field("SpriteOriginal", &C::SpriteOriginal);
    }

    void Awake() override;
    /// The check step: the in-place flags and the picture.
    void Update() override;
    /// A corner of a watched part stays inside: marked on the part (every physics step).
    void OnTriggerStay2D(engine::Collider2D& other) override;
    /// A corner of a watched part left: cleared on the part.
    void OnTriggerExit2D(engine::Collider2D& other) override;

protected:
    /// How an outline works in a level.
    enum class Mode {
        Idle,         // marks nothing, checks nothing
        LatchPart1,   // watches part 1 only; once in place it stays in place
        EitherPart,   // watches both parts and takes whichever lies inside; the flags follow them
    };
    /// `outline` is 1 or 2: which of the parts' per-outline corner lists this outline fills.
    explicit BridgeOutlineScript(int outline) : outline_(outline) {}
    virtual Mode ModeIn(int world, int level) const = 0;

private:
    Mode CurrentMode() const;
    std::vector<BridgePartScript*> WatchedParts() const;
    void MarkCorner(const engine::Collider2D& corner, bool inside);
    bool LiesInside(BridgePartScript* part);
    void Show(bool inPlace);

    int outline_;
};

}  // namespace game
