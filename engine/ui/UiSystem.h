#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/render/ScreenLayer.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/TextTextureCache.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

class Engine;
class GameObject;

/// Runs the canvases: routes the frame's fingers to widgets at the start of every frame and
/// draws every active root canvas over the world as a screen layer. Canvases draw in order of
/// sortingOrder (then scene order), each canvas its objects in hierarchy order, parents before
/// children; the topmost widget under a finger is the one drawn last. It also resolves the
/// widget names of replay events ("BtnRight", or a path "Canvas/Panel/BtnRight") to the
/// widget's centre in screen pixels. The render system draws it once it is added as a layer.
class UiSystem : public EngineSystem, public ScreenLayer {
public:
    static constexpr int kDrawOrder = 100;

    explicit UiSystem(Engine& engine);
    ~UiSystem() override;
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    void BeginFrame() override;
    void SceneUnloading(Scene& scene) override;
    void Draw(Painter& painter, Vec2 screenSize) override;
    int DrawOrder() const override { return kDrawOrder; }

    /// The object that takes a finger going down at this screen point: the nearest pointer
    /// handler at or above the topmost raycast-target graphic there. Null when the point is
    /// on no widget, or on one that refuses fingers (a non-interactable button).
    GameObject* PickAt(Vec2 screenPoint) const;
    /// Centre of a named widget in screen pixels (what replays press).
    std::optional<Vec2> WidgetCentre(const std::string& nameOrPath) const;
    /// The object holding a finger, or null.
    GameObject* Holder(int finger) const { return router_.Holder(finger); }
    const TextTextureCache& TextCache() const { return textCache_; }

private:
    /// Every object of the active root canvases in draw order.
    std::vector<GameObject*> DrawList() const;
    Vec2 ScreenSize() const;

    Engine& engine_;
    PointerRouter router_;
    TextTextureCache textCache_;
};

}  // namespace engine
