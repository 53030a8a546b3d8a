#pragma once

#include "engine/core/ComponentType.h"

#include <string>
#include <vector>

namespace engine {
class RichTextLabel;
class Text;
class WorldText;
}  // namespace engine

namespace game {

/// Replaces the texts of the widgets on its object, at creation, by their entries in block 0
/// of the text table, in the language of CommonConst. Derived components say which key a
/// widget is looked up by. A key without an entry leaves the widget as authored; an entry with
/// no text for the language is a data error that stops this component's remaining widgets.
class LocalTextBase : public engine::Component {
public:
    /// The plain UI text, the rich-text label and the world-space text on this object (found at
    /// creation).
    engine::Text* localText = nullptr;
    engine::RichTextLabel* localTextMeshUI = nullptr;
    engine::WorldText* localTextMesh = nullptr;
    /// The key used last.
    std::string textName;
    /// Copied from CommonConst at creation.
    bool isChinesization = true;
    /// Not used.
    bool isTextScal = false;

    void Awake() override;
    void OnDestroy() override;
    /// Every live component localizes its widgets again, in the language chosen now.
    static void LocalizeAll();
    /// The per-widget step; may be called again (from bindings too).
    void UpdataLocalText();
    void UpdatalocalTextMeshUI();
    void UpdatalocalTextMesh();
    /// Kept for bindings that name them; labels need no extra step and texts are not scaled.
    void UpdataUILabel() {}
    void TextScal() {}

protected:
    /// The lookup key for `widget`, which shows `shown` now; may set textName.
    virtual std::string KeyFor(const void* widget, const std::string& shown) = 0;

    template <class C>
    static void DeclareLocalText(engine::TypeBuilder<C>& t) {
        t.Field("textName", static_cast<std::string C::*>(&LocalTextBase::textName))
            .Field("isChinesization", static_cast<bool C::*>(&LocalTextBase::isChinesization))
            .Field("isTextScal", static_cast<bool C::*>(&LocalTextBase::isTextScal))
            .Method("UpdataLocalText", static_cast<void (C::*)()>(&LocalTextBase::UpdataLocalText))
            .Method("UpdatalocalTextMeshUI", static_cast<void (C::*)()>(&LocalTextBase::UpdatalocalTextMeshUI))
            .Method("UpdatalocalTextMesh", static_cast<void (C::*)()>(&LocalTextBase::UpdatalocalTextMesh))
            .Method("UpdataUILabel", static_cast<void (C::*)()>(&LocalTextBase::UpdataUILabel))
            .Method("TextScal", static_cast<void (C::*)()>(&LocalTextBase::TextScal));
    }

private:
    /// Returns false on a data error (an entry without a text for the language).
    template <class Widget>
    bool Localize(Widget* widget);
    void LocalizeWidgets();

    static inline std::vector<LocalTextBase*> live_;
};

}  // namespace game
