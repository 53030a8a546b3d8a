#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/core/Scene.h"
#include "engine/core/SequenceRunner.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// Builds a scene by name; returns null and fills `error` when it cannot.
using SceneSource = std::function<std::unique_ptr<Scene>(const std::string& name, std::string& error)>;
/// Answers whether a scene of that name can be loaded, without loading it.
using SceneCatalog = std::function<bool(const std::string& name)>;

/// The engine: clock, input, systems, the active scene and the scene of objects kept across
/// loads, and the frame order. One engine is current at a time (the game's components reach
/// it through Engine::Current()).
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    Time& GetTime() { return time_; }
    Input& GetInput() { return input_; }

    /// Systems take their turns in the order added; the engine owns them.
    template <class T>
    T& AddSystem(std::unique_ptr<T> system) {
        T& ref = *system;
        systems_.push_back(std::move(system));
        return ref;
    }
    template <class T>
    T* GetSystem() const {
        for (const auto& s : systems_)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }

    // --- Scenes ---
    void SetSceneSource(SceneSource source) { sceneSource_ = std::move(source); }
    /// Where HasScene looks; without a catalog every scene is taken to exist.
    void SetSceneCatalog(SceneCatalog catalog) { sceneCatalog_ = std::move(catalog); }
    /// True when a scene of this name can be loaded (a game that ships some of its scenes
    /// later asks before it offers one).
    bool HasScene(const std::string& name) const { return !sceneCatalog_ || sceneCatalog_(name); }
    /// Scene names by build index; index 0 is the first scene of the game.
    void SetBuildList(std::vector<std::string> names) { buildList_ = std::move(names); }
    const std::vector<std::string>& BuildList() const { return buildList_; }
    /// Requests a load; carried out at the end of the current frame, requests in order.
    void LoadScene(const std::string& name);
    void LoadScene(int buildIndex);
    /// Loads at once (outside a frame: start-up, tests). Returns false and logs on failure;
    /// the present scene then stays.
    bool LoadSceneNow(const std::string& name);
    Scene& ActiveScene() { return *active_; }
    Scene& PersistentScene() { return *persistent_; }
    /// Keeps a root object (and its subtree) alive across scene loads.
    void DontDestroyOnLoad(GameObject& object);

    /// First active object of this name in the active scene, then in the kept objects.
    GameObject* Find(const std::string& name, bool includeInactive = false) const;
    /// Calls fn on every active, enabled component of both scenes.
    void ForEachActiveComponent(const std::function<void(Component&)>& fn) const;

    // --- Frames ---
    /// One frame of `unscaledDt` seconds in the frame order: host messages, input, Start,
    /// fixed steps (FixedUpdate, systems' FixedStep), Update, timed sequences, LateUpdate,
    /// destroys, systems' EndFrame, scene loads.
    void Frame(float unscaledDt);
    /// A message for a named object's receiver, delivered between frames.
    void PostMessage(std::string objectName, std::string method, std::string value);
    /// Asks the loop that drives the engine to stop.
    void Quit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

    // Used by Component.
    void StartSequence(Component& owner, Sequence sequence);
    void StopSequences(const Component& owner) { sequences_.StopAll(owner); }

private:
    template <class F>
    void ForEachActive(F&& fn) const {
        persistent_->ForEachActiveComponent(fn);
        active_->ForEachActiveComponent(fn);
    }
    void RunPendingStarts();
    void DeliverMessages();
    void CarryOutLoads();
    void ReplaceActiveScene(std::unique_ptr<Scene> next);
    void FlushDestroyed();

    Time time_;
    Input input_;
    SequenceRunner sequences_;
    std::vector<std::unique_ptr<EngineSystem>> systems_;
    std::unique_ptr<Scene> persistent_;
    std::unique_ptr<Scene> active_;
    SceneSource sceneSource_;
    SceneCatalog sceneCatalog_;
    std::vector<std::string> buildList_;
    std::deque<std::string> pendingLoads_;
    struct Message {
        std::string objectName, method, value;
    };
    std::deque<Message> messages_;
    bool quitRequested_ = false;
    Engine* previous_ = nullptr;
};

}  // namespace engine
