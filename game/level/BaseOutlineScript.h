#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"

#include <string>

namespace engine {
class Collider2D;
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace game {

class BaseItemScript;
class LapTimeManagerScript;

/// The target outline of one item: a trigger region in the shape of the target with a
/// sprite. It records which of its item's corners lie inside, publishes the item's IsInside
/// and shows the green picture above the items while all four corners are in.
class BaseOutlineScript : public engine::Component {
public:
    /// Found at creation ("LapTimeManager").
    LapTimeManagerScript* LapTimeManager = nullptr;
    /// The one item this outline is for (scene data).
    BaseItemScript* CorrespondingItemScript = nullptr;
    /// The outline object's own sprite, found at creation.
    engine::SpriteRenderer* RendererForItem = nullptr;
    /// Pictures (by name) for the item in place and otherwise.
    std::string SpriteGreen;
    std::string SpriteOriginal;

    static void Declare(engine::TypeBuilder<BaseOutlineScript>& t);

    void Awake() override;
    /// Publishes IsInside and switches picture, sorting order and alpha.
    void Update() override;
    /// A corner of the item stays inside: its outline flag is set (every physics step).
    void OnTriggerStay2D(engine::Collider2D& other) override;
    /// A corner of the item left: its outline flag is cleared.
    void OnTriggerExit2D(engine::Collider2D& other) override;

protected:
    /// Level-bound variants work only in one level; the others always.
    virtual bool WorksInThisLevel() const { return true; }
    /// Level-bound variants leave the sorting order as the scene gave it.
    virtual bool ChangesSortingOrder() const { return true; }

private:
    void SetCornerFlag(const engine::GameObject& corner, bool inside);
};

}  // namespace game
