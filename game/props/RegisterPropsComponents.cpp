/*
 * Binds the component names found in scenes to the C++ types that run them, in one pass over the
 * shared registry. The level components go in first, because the item type they provide is looked
 * up here and handed on to the explosives and bridge parts. Several names can share one C++ type;
 * where those need different starting values, a small factory supplies them. The names are the
 * link to scene data, so a renamed entry no longer matches the scenes that use the old name.
 */
#include "game/props/RegisterPropsComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/level/BaseItemScript.h"
#include "game/level/RegisterLevelComponents.h"
#include "game/props/BetoniHarkkoExplodingScript.h"
#include "game/props/BridgeLiftScript.h"
#include "game/props/BridgeManagerScript.h"
#include "game/props/BridgePart1OutlineScript.h"
#include "game/props/BridgePart2OutlineScript.h"
#include "game/props/BridgePartScript.h"
#include "game/props/BridgeSlidingScript.h"
#include "game/props/CloudScript.h"
#include "game/props/DrawOrderScript.h"
#include "game/props/ExplodingScript.h"
#include "game/props/ExplodingScriptForCrateSpecial.h"
#include "game/props/HintArrowScript.h"
#include "game/props/KiikkuScript.h"
#include "game/props/KumpuRoadScript.h"
#include "game/props/KumpuW8L4Script.h"
#include "game/props/LineWave.h"
#include "game/props/LineWaveCollider.h"
#include "game/props/SlidingBumpyRoadScript.h"
#include "game/props/StoneWallManager.h"
#include "game/props/W8L5BarrierScript.h"
#include "game/props/WaterManagerScript.h"
#include "game/props/bridgeScript.h"
#include "game/props/buttonScript.h"

#include <memory>

namespace game {

void RegisterPropsComponents() {
    RegisterLevelComponents();  // the cargo item base the item kinds and bridge parts build on
    auto& registry = engine::ComponentRegistry::Instance();
    // Has to follow the call above, which puts BaseItemScript into the registry. The result is
    // passed on below to mark a type as a kind of cargo item.
    const engine::ComponentType* item = registry.Find<BaseItemScript>();

    // Cargo item kinds: each kind has a name of its own in the scenes and nothing beyond the
    // item base.
    registry.Register<BaseItemScript>("BarrelBlueScript");
    // A flipped kind is the same C++ type as its plain one. No factory or setting is passed here,
    // so what tells the two apart has to come from the scene.
    registry.Register<BaseItemScript>("BarrelBlueFlippedScript");
    registry.Register<BaseItemScript>("BarrelRedScript");
    registry.Register<BaseItemScript>("BarrelRedFlippedScript");
    registry.Register<BaseItemScript>("ContainerBlueScript");
    registry.Register<BaseItemScript>("ContainerRedScript");
    registry.Register<BaseItemScript>("Crate1LightScript");
    registry.Register<BaseItemScript>("Crate2LightScript");
    registry.Register<BaseItemScript>("Crate3DarkScript");
    registry.Register<BaseItemScript>("LevelLogScript");
    registry.Register<BaseItemScript>("LogSmallScript");
    registry.Register<BaseItemScript>("PalletSpecialScript");
    registry.Register<BaseItemScript>("StoneScript");

    // Explosives and breakable blocks; the explosive items are cargo items.
    registry.Register<ExplodingScript>("ExplodingScript", item);
    registry.Register<ExplodingScriptForCrateSpecial>("ExplodingScriptForCrateSpecial", item);
    // Registered without the item argument, unlike the two explosives above: the concrete block
    // and the wall manager do not count as cargo items.
    registry.Register<BetoniHarkkoExplodingScript>("BetoniHarkkoExplodingScript");
    registry.Register<StoneWallManager>("StoneWallManager");

    // Bridges.
    registry.Register<BridgeLiftScript>("BridgeLiftScript");
    registry.Register<BridgeSlidingScript>("BridgeSlidingScript");
    // The button only latches its own flag; bridgeScript and W8L5BarrierScript poll it through
    // references set in the scene, so nothing here ties them together.
    registry.Register<buttonScript>("buttonScript");
    registry.Register<bridgeScript>("bridgeScript");
    // Both bridge parts run on one type and pass the item base, while their outlines have a type
    // each and pass none.
    registry.Register<BridgePartScript>("BridgePart1Script", item);
    registry.Register<BridgePartScript>("BridgePart2Script", item);
    registry.Register<BridgePart1OutlineScript>("BridgePart1OutlineScript");
    registry.Register<BridgePart2OutlineScript>("BridgePart2OutlineScript");
    registry.Register<BridgeManagerScript>("BridgeManagerScript");

    // Moving terrain.
    registry.Register<KiikkuScript>("KiikkuScript");
    // Its base, ShuttlingSliderScript, gets no entry of its own: that constructor is protected and
    // needs a speed and a type name, so the base can't be created by name.
    registry.Register<SlidingBumpyRoadScript>("SlidingBumpyRoadScript");
    registry.Register<KumpuRoadScript>("KumpuRoadScript");
    registry.Register<KumpuW8L4Script>("KumpuW8L4Script");
    registry.Register<W8L5BarrierScript>("W8L5BarrierScript");
    registry.Register<WaterManagerScript>("WaterManagerScript");

    // Scenery and hint arrows.
    // The arrows differ only in their axis and thresholds, the draw-order components only in
    // their value: one C++ type each, made with what its scene name stands for.
    const auto arrow = [](HintArrowScript::Bob bob) {
        // The factory runs after this call has returned, so it must hold its own copy of bob; a
        // captured reference would dangle.
        return [bob] { return std::make_unique<HintArrowScript>(bob); };
    };
    // Calling this makes no component yet: drawOrder(DrawOrderScript::kScenery) yields a callable
    // that builds a new DrawOrderScript with that value each time it is run.
    const auto drawOrder = [](int order) { return [order] { return std::make_unique<DrawOrderScript>(order); }; };
    registry.Register<HintArrowScript>("ArrowLeftRightScript", arrow(HintArrowScript::kLeftRight));
    registry.Register<HintArrowScript>("ArrowUpDownScript", arrow(HintArrowScript::kUpDown));
    registry.Register<CloudScript>("CloudScript");
    // This name and the next share one value; ObscureMe below differs from them only in the value
    // it is given.
    registry.Register<DrawOrderScript>("BackgroundScript", drawOrder(DrawOrderScript::kScenery));
    registry.Register<DrawOrderScript>("RenderBeforeMaskScript", drawOrder(DrawOrderScript::kScenery));
    registry.Register<DrawOrderScript>("ObscureMe", drawOrder(DrawOrderScript::kOverScenery));

    // Wave lines.
    registry.Register<LineWave>("LineWave");
    registry.Register<LineWaveCollider>("LineWaveCollider");
}

}  // namespace game
