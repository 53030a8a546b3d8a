#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/framework/ObjectLookup.h"
#include "game/framework/SceneSingleton.h"

namespace game {

/// The full-screen image shown while the next scene loads, reached through class-wide calls.
/// Each generation T (LoadingScreen, LoadingScreenC) keeps its own single instance, whose
/// object survives scene loads; a copy brought by a later scene destroys itself at creation
/// and hides the surviving image.
template <class T>
class LoadingScreenBase : public SceneSingleton<T> {
public:
    /// The image, the object named "ImgLoadingScreen". It must lie in the loading-screen
    /// object's root tree, which survives scene loads with it.
    engine::GameObject* LoadingScreenImage = nullptr;

    /// Shows or hides the instance's image; ignored while no instance exists.
    static void Show() { SetImageActive(true); }
    static void Hide() { SetImageActive(false); }

    void Awake() override {
        LoadingScreenImage = FindOwnImage();
        if (!this->ClaimInstance()) {
            Hide();
            return;
        }
        if (LoadingScreenImage) LoadingScreenImage->SetActive(false);
        engine::Engine::Current().DontDestroyOnLoad(this->gameObject());
    }

private:
    static void SetImageActive(bool active) {
        if (!SceneSingleton<T>::InstanceExists()) return;
        if (engine::GameObject* image = SceneSingleton<T>::Instance()->LoadingScreenImage) image->SetActive(active);
    }

    // An image elsewhere in the scene would be destroyed with that scene and leave a dangling
    // reference behind, so only one in the kept tree is taken.
    engine::GameObject* FindOwnImage() const {
        if (auto* image = ObjectLookup::FindInRootTree(this->gameObject(), "ImgLoadingScreen")) return image;
        engine::Log::Write("LoadingScreen: no \"ImgLoadingScreen\" in the tree of \"" + this->gameObject().Name() +
                           "\"; nothing to show");
        return nullptr;
    }
};

}  // namespace game
