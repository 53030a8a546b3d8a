/*
 * Ties picking and drawing to one list of active canvas objects. Drawing walks the list forwards
 * and picking walks it backwards, so the widget seen on top is the first to be asked for a finger.
 * BeginFrame passes pointer events to the router, which gets picking and hit testing as callbacks.
 * The list is rebuilt on each use, so it reflects objects switched on or off since.
 */
#include "engine/ui/UiSystem.h"

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Toggle.h"

#include <algorithm>
#include <cstdlib>

namespace engine {

namespace {

// Adds the object before its children, so children lie over it; an inactive object drops its whole
// subtree.
void CollectActive(GameObject& object, std::vector<GameObject*>& out) {
    if (!object.ActiveSelf()) return;
    out.push_back(&object);
    for (GameObject* child : object.Children()) CollectActive(*child, out);
}

}  // namespace

UiSystem::UiSystem(Engine& engine) : engine_(engine) {
    if (!std::getenv("SITECREW_FONT")) FontLibrary::Instance().LookUpInBackground();
    engine_.GetInput().SetPointResolver([this](const std::string& name) { return WidgetCentre(name); });
}

// The resolver captured this, so it must be removed before the object goes.
UiSystem::~UiSystem() { engine_.GetInput().SetPointResolver(nullptr); }

Vec2 UiSystem::ScreenSize() const { return engine_.GetInput().ScreenSize(); }

std::vector<GameObject*> UiSystem::DrawList() const {
    std::vector<Canvas*> roots;
    engine_.ForEachActiveComponent([&](Component& c) {
        // A nested canvas is skipped here because its root's walk already reaches it; counting it
        // as well would draw its objects twice.
        if (auto* canvas = dynamic_cast<Canvas*>(&c); canvas && RectTransform::RootCanvasOf(c.gameObject()) == canvas)
            roots.push_back(canvas);
    });
    // Stability keeps canvases of equal sortingOrder in the order they were visited.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    std::vector<GameObject*> objects;
    for (Canvas* canvas : roots) CollectActive(canvas->gameObject(), objects);
    return objects;
}

GameObject* UiSystem::PickAt(Vec2 point) const {
    const Vec2 screen = ScreenSize();
    const std::vector<GameObject*> objects = DrawList();
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
        GameObject& object = **it;
        const auto graphics = object.GetComponents<Graphic>();
        const bool target = std::any_of(graphics.begin(), graphics.end(),
                                        [](const Graphic* g) { return g->raycastTarget && g->IsActiveAndEnabled(); });
        if (!target || !RectTransform::ScreenRectOf(object, screen).Contains(point)) continue;
        // The nearest ancestor with an enabled handler decides alone: if none of its handlers
        // accepts, the finger is refused, not offered further up. One accepting handler on the
        // object is enough.
        for (GameObject* o = &object; o; o = o->Parent()) {
            bool hasHandler = false, accepts = false;
            for (const auto& c : o->Components()) {
                const auto* h = dynamic_cast<const PointerHandler*>(c.get());
                if (!h || !c->IsActiveAndEnabled()) continue;
                hasHandler = true;
                accepts = accepts || h->AcceptsPointer();
            }
            if (hasHandler) return accepts ? o : nullptr;
        }
        return nullptr;  // a plain graphic (a panel) still blocks what lies under it
    }
    return nullptr;
}

std::optional<Vec2> UiSystem::WidgetCentre(const std::string& nameOrPath) const {
    GameObject* object = nullptr;
    // A slash marks a path, tried in the active scene before the persistent one.
    if (nameOrPath.find('/') != std::string::npos) {
        object = engine_.ActiveScene().FindPath(nameOrPath);
        if (!object) object = engine_.PersistentScene().FindPath(nameOrPath);
    } else {
        object = engine_.Find(nameOrPath);
        if (!object) object = engine_.Find(nameOrPath, true);
    }
    // An object under no root canvas counts as not found.
    if (!object || !RectTransform::RootCanvasOf(*object)) return std::nullopt;
    return RectTransform::ScreenRectOf(*object, ScreenSize()).Centre();
}

void UiSystem::BeginFrame() {
    const std::vector<PointerEvent>& events = engine_.GetInput().PointerEvents();
    if (events.empty()) return;
    const Vec2 screen = ScreenSize();
    const auto pick = [this](Vec2 p) { return PickAt(p); };
    const auto over = [screen](const GameObject& o, Vec2 p) { return RectTransform::ScreenRectOf(o, screen).Contains(p); };
    for (const PointerEvent& e : events) router_.Route(e, pick, over);
}

void UiSystem::SceneUnloading(Scene& scene) { router_.Forget(scene); }

void UiSystem::Draw(Painter& painter, Vec2 screenSize) {
    for (GameObject* object : DrawList()) {
        const UiRect rect = RectTransform::ScreenRectOf(*object, screenSize);
        const UiDrawContext context{painter, textCache_, RectTransform::ScaleOf(*object, screenSize)};
        const Selectable* selectable = object->GetComponent<Selectable>();
        // All graphics on the object share its Selectable's tint, or white when there is no
        // enabled one.
        const Color tint = selectable && selectable->IsActiveAndEnabled() ? selectable->Tint() : Color::White();
        for (Graphic* g : object->GetComponents<Graphic>())
            if (g->IsActiveAndEnabled()) g->Draw(context, rect, tint);
        if (const Toggle* toggle = object->GetComponent<Toggle>(); toggle && toggle->IsActiveAndEnabled())
            toggle->DrawCheckmark(painter, rect);
    }
    // Comes last, since it ages the cache and may destroy textures; calling it per object would
    // count each as a draw.
    textCache_.EndDraw();
}

}  // namespace engine
