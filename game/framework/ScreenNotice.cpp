/*
 * Shows one translated note at a time on a persistent object. Show makes the object if needed,
 * fills the label, activates the panel and sets a deadline, and Update hides the panel once that
 * deadline has passed.
 */
#include "game/framework/ScreenNotice.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/SceneLoader.h"
#include "engine/ui/Text.h"
#include "game/framework/UiText.h"

namespace game {

void ScreenNotice::MakeInstance() {
    if (InstanceExists() || !engine::Engine::HasCurrent()) return;
    engine::LoadReport report;
    engine::SceneLoader::InstantiatePrefab(engine::Engine::Current().PersistentScene(), "ScreenNotice", nullptr, report);
    for (const engine::LoadIssue& issue : report.issues) engine::Log::Write("ScreenNotice: " + issue.ToString());
}

void ScreenNotice::Show(const std::string& chinese) {
    const std::string text = UiText::Get(chinese);
    engine::Log::Write("Notice: " + text);
    MakeInstance();
    // Looked up again because MakeInstance can return without having made anything, for example
    // when no engine is running.
    ScreenNotice* notice = InstanceExists() ? Instance() : nullptr;
    if (!notice || !notice->Panel || !notice->Label) return;
    notice->Label->SetText(text);
    notice->Panel->SetActive(true);
    // A note shown at 10.0 with Seconds 3.5 hides at 13.5; another at 12.0 replaces its text and
    // moves the deadline to 15.5.
    notice->hideAt_ = engine::Engine::Current().GetTime().UnscaledTime() + notice->Seconds;
}

void ScreenNotice::Awake() {
    // A duplicate must stop here, or it would be marked to survive scene loads while being
    // destroyed.
    if (!ClaimInstance()) return;
    if (!Panel || !Label) engine::Log::Write("ScreenNotice: \"" + gameObject().Name() + "\" lacks its panel or label");
    if (Panel) Panel->SetActive(false);
    engine::Engine::Current().DontDestroyOnLoad(gameObject());
}

void ScreenNotice::Update() {
    if (Panel && Panel->ActiveSelf() && engine::Engine::Current().GetTime().UnscaledTime() >= hideAt_)
        Panel->SetActive(false);
}

void ScreenNotice::Declare(engine::TypeBuilder<ScreenNotice>& t) {
    using T = ScreenNotice;
    t.Field("Panel", &T::Panel).Field("Label", &T::Label).Field("Seconds", &T::Seconds).Method("ShowText", &T::ShowText);
}

}  // namespace game
