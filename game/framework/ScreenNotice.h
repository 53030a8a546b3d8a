#pragma once

#include "engine/core/ComponentType.h"
#include "game/framework/SceneSingleton.h"

#include <string>

namespace engine {
class Text;
}

namespace game {

/// A short note over whatever screen is up ("this level is not available"), on an object that
/// survives scene loads. Made from the prefab "ScreenNotice" the first time a note is shown;
/// a copy a scene brings destroys itself. The note hides by itself after a few seconds of real
/// time, paused game or not.
class ScreenNotice : public SceneSingleton<ScreenNotice> {
public:
    /// The note's backdrop (shown and hidden) and its text, children of this object.
    engine::GameObject* Panel = nullptr;
    engine::Text* Label = nullptr;
    /// Real seconds a note stays up.
    float Seconds = 3.5f;

    /// Shows `chinese` in the player's language (see UiText); logged in any case, and only
    /// logged when no notice can be made.
    static void Show(const std::string& chinese);
    /// Makes the notice object now, so that host messages find it (see ShowText).
    static void MakeInstance();
    /// Receiver for host messages: the value is the text, as for Show.
    void ShowText(const std::string& value) { Show(value); }

    void Awake() override;
    void Update() override;

    static void Declare(engine::TypeBuilder<ScreenNotice>& t);

private:
    double hideAt_ = 0.0;
};

}  // namespace game
