/*
 * Finds the text widgets of an object and replaces their texts from the table. Awake collects the
 * widgets, enters the component in the shared list live_ and localizes once; LocalizeAll later
 * repeats that last step for each listed component. The derived class takes part only through
 * KeyFor.
 */
#include "game/framework/LocalTextBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/WorldText.h"
#include "game/framework/CommonConst.h"
#include "game/framework/JsonDataManager.h"

namespace game {

namespace {
// Only the first block of the table holds the menus' texts.
constexpr int kTextBlock = 0;
}  // namespace

void LocalTextBase::Awake() {
    isChinesization = Singleton<CommonConst>::Instance().isChinesization;
    textName = gameObject().Name();
    // A rich label is a Text too; the plain widget is the Text that is not one.
    localText = nullptr;
    for (engine::Text* text : gameObject().GetComponents<engine::Text>())
        if (!dynamic_cast<engine::RichTextLabel*>(text)) {
            localText = text;
            break;
        }
    localTextMeshUI = gameObject().GetComponent<engine::RichTextLabel>();
    localTextMesh = gameObject().GetComponent<engine::WorldText>();
    live_.push_back(this);
    LocalizeWidgets();
}

// The list holds plain pointers, so a component must leave it before it is gone or LocalizeAll
// would call into a dead object.
void LocalTextBase::OnDestroy() { std::erase(live_, this); }

void LocalTextBase::LocalizeAll() {
    // Walks live_ itself, so nothing run from here may create or destroy such a component.
    for (LocalTextBase* text : live_) text->LocalizeWidgets();
}

void LocalTextBase::LocalizeWidgets() {
    isChinesization = Singleton<CommonConst>::Instance().isChinesization;
    // A missing widget or an unknown key counts as success, so only an entry lacking the language
    // ends the chain.
    if (Localize(localText) && Localize(localTextMeshUI)) Localize(localTextMesh);
}

void LocalTextBase::UpdataLocalText() { Localize(localText); }

void LocalTextBase::UpdatalocalTextMeshUI() { Localize(localTextMeshUI); }
void LocalTextBase::UpdatalocalTextMesh() { Localize(localTextMesh); }

template <class Widget>
bool LocalTextBase::Localize(Widget* widget) {
    if (!widget) return true;
    const std::string key = KeyFor(widget, widget->text);
    const std::vector<std::string>* texts = Singleton<JsonDataManager>::Instance().FindLocalizationText(key, kTextBlock);
    if (!texts) return true;
    const size_t language = isChinesization ? 0 : 1;
    // With a single text, size 1, Chinese (0) passes and English (1) stops here, since 1 <= 1.
    if (texts->size() <= language) {
        engine::Log::Write("LocalText: the text table entry \"" + key + "\" has no text for language " +
                           std::to_string(language) + "; \"" + gameObject().Path() + "\" keeps its texts");
        return false;
    }
    widget->SetText((*texts)[language]);
    return true;
}

}  // namespace game
