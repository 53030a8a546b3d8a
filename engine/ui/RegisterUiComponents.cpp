/*
 * Fills the shared component registry with the UI types, each under the name given here.
 */
#include "engine/ui/RegisterUiComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/WorldText.h"

namespace engine {

void RegisterUiComponents() {
    ComponentRegistry& r = ComponentRegistry::Instance();
    r.Register<Canvas>("Canvas");
    r.Register<RectTransform>("RectTransform");
    r.Register<Image>("Image");
    // Text must be registered before RichTextLabel, because the type returned here is passed on as
    // the label's base.
    const ComponentType& text = r.Register<Text>("Text");
    r.Register<RichTextLabel>("RichTextLabel", &text);
    r.Register<WorldText>("WorldText");
    r.Register<Button>("Button");
    r.Register<Toggle>("Toggle");
}

}  // namespace engine
