/*
 * Offers to continue an interrupted level and carries out the answer. OfferIfInterrupted takes the
 * attempt from the recorder, builds the prefab and hands the attempt to the new component. Awake
 * wires the two buttons. Either answer empties attempt_, so an attempt is resumed or discarded
 * only once.
 */
#include "game/menus/ResumeOffer.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/SceneLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/framework/UiText.h"
#include "game/level/InterruptedAttempt.h"
#include "game/level/RunRecorder.h"
#include "game/menus/LoadingScreenC.h"

namespace game {

void ResumeOffer::OfferIfInterrupted() {
    RunRecorder* recorder = RunRecorder::Find();
    // Without a recorder or an attempt this is empty, and no prefab is built.
    std::optional<engine::InputScript> attempt = recorder ? recorder->TakeInterruptedAttempt() : std::nullopt;
    if (!attempt) return;
    engine::LoadReport report;
    engine::GameObject* offer =
        engine::SceneLoader::InstantiatePrefab(engine::Engine::Current().ActiveScene(), "ResumeOffer", nullptr, report);
    // Issues are logged before the checks below, so they are on record even when no offer results.
    for (const engine::LoadIssue& issue : report.issues) engine::Log::Write("ResumeOffer: " + issue.ToString());
    ResumeOffer* component = offer ? offer->GetComponent<ResumeOffer>() : nullptr;
    if (!component) return;
    if (component->Label)
        component->Label->SetText(UiText::Format("上次的关卡 {0} 还没有完成。要从离开的地方继续吗？", {attempt->GetSetting().scene}));
    // Moved last, because the label above still reads the scene name from the attempt.
    component->attempt_ = std::move(attempt);
}

void ResumeOffer::Awake() {
    // The handlers capture this, so the component must live as long as its buttons can be clicked.
    if (BtnContinue) BtnContinue->AddOnClick([this] { BtnContinuePressed(); });
    if (BtnDiscard) BtnDiscard->AddOnClick([this] { BtnDiscardPressed(); });
    if (!Label || !BtnContinue || !BtnDiscard) engine::Log::Write("ResumeOffer: the offer lacks its text or a button");
    for (engine::Button* button : {BtnContinue, BtnDiscard})
        if (engine::Text* caption = button ? button->gameObject().GetComponentInChildren<engine::Text>() : nullptr)
            caption->SetText(UiText::Get(caption->text));
}

void ResumeOffer::BtnContinuePressed() {
    RunRecorder* recorder = RunRecorder::Find();
    // Checked before anything changes on screen, so the loading screen is not raised when there is
    // nothing to resume.
    if (!attempt_ || !recorder) return;
    gameObject().SetActive(false);
    LoadingScreenC::Show();
    recorder->Resume(std::move(*attempt_));
    // A moved-from optional still counts as holding a value; the reset makes a second press stop
    // at the check above.
    attempt_.reset();
}

void ResumeOffer::BtnDiscardPressed() {
    if (attempt_) InterruptedAttempt::Discard(*attempt_);
    attempt_.reset();
    gameObject().SetActive(false);
}

void ResumeOffer::Declare(engine::TypeBuilder<ResumeOffer>& t) {
    using T = ResumeOffer;
    t.Field("Label", &T::Label)
        .Field("BtnContinue", &T::BtnContinue)
        .Field("BtnDiscard", &T::BtnDiscard)
        .Method("BtnContinuePressed", &T::BtnContinuePressed)
        .Method("BtnDiscardPressed", &T::BtnDiscardPressed);
}

}  // namespace game
