/*
 * Runs the game frame by frame over two live scenes, the active one and a persistent one whose
 * objects outlast loads. Host messages and scene loads wait in queues: a frame delivers messages
 * first and carries out loads last, so code that calls LoadScene keeps its scene until the frame
 * ends. Systems take their turns in between and are told before and after the active scene is
 * swapped. Passes over components visit the persistent scene first, while Find looks in the active
 * scene first.
 */
#include "engine/core/Engine.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"
#include "engine/host/HostReceivers.h"

#include <cassert>
#include <charconv>
#include <optional>

namespace engine {

namespace {
// Engines nest: a new one remembers the engine it displaced and puts it back when destroyed, so
// they must be destroyed in reverse order of creation.
Engine* g_current = nullptr;

// A host sends one string; the receiver takes it as declared, or not at all.
std::optional<MethodArg> HostArgument(const MethodInfo& method, const std::string& value) {
    MethodArg arg;
    arg.kind = method.argKind;
    if (method.argKind == MethodArg::Kind::String) arg.stringValue = value;
    if (method.argKind == MethodArg::Kind::Int) {
        const char* end = value.data() + value.size();
        const auto [p, ec] = std::from_chars(value.data(), end, arg.intValue);
        // The whole string must be the number: "-7" passes, while "7.5" stops at the dot and fails
        // on p != end. An empty string, a leading blank or plus sign, and a value too big for int
        // fail through ec.
        if (ec != std::errc() || p != end) return std::nullopt;
    }
    return arg;
}
}  // namespace

Engine::Engine()
    : persistent_(std::make_unique<Scene>("DontDestroyOnLoad")), active_(std::make_unique<Scene>("Empty")) {
    previous_ = g_current;
    g_current = this;
    persistent_->GoLive();
    active_->GoLive();
}

Engine::~Engine() {
    // Scenes first: their components' OnDisable/OnDestroy may still talk to systems.
    active_.reset();
    persistent_.reset();
    systems_.clear();
    // Restored last, so hooks that run while the scenes go down still reach this engine through
    // Current().
    g_current = previous_;
}

Engine& Engine::Current() {
    assert(g_current && "no engine exists");
    return *g_current;
}

bool Engine::HasCurrent() { return g_current != nullptr; }

void Engine::LoadScene(const std::string& name) { pendingLoads_.push_back(name); }

void Engine::LoadScene(int buildIndex) {
    // With three names in the list, 0 to 2 are queued; -1 and 3 are logged and dropped.
    if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList_.size())) {
        Log::Write("LoadScene: build index " + std::to_string(buildIndex) + " is not in the build list");
        return;
    }
    LoadScene(buildList_[static_cast<size_t>(buildIndex)]);
}

bool Engine::LoadSceneNow(const std::string& name) {
    if (!sceneSource_) {
        Log::Write("LoadScene: no scene source set; cannot load \"" + name + "\"");
        return false;
    }
    std::string error;
    std::unique_ptr<Scene> next = sceneSource_(name, error);
    if (!next) {
        Log::Write("LoadScene: scene \"" + name + "\" could not be loaded: " + error);
        return false;
    }
    // There is no break, so a name listed twice ends with its last index: in {"A", "B", "A"}, "A"
    // gets 2.
    for (size_t i = 0; i < buildList_.size(); ++i)
        if (buildList_[i] == name) next->SetBuildIndex(static_cast<int>(i));
    ReplaceActiveScene(std::move(next));
    return true;
}

void Engine::ReplaceActiveScene(std::unique_ptr<Scene> next) {
    // Systems hear of the unload while the old scene is still whole. The new scene becomes active_
    // before it goes live, so hooks that ask for ActiveScene() then get the scene they belong to.
    for (auto& s : systems_) s->SceneUnloading(*active_);
    active_->DestroyAll();
    active_ = std::move(next);
    active_->GoLive();
    for (auto& s : systems_) s->SceneLoaded(*active_);
}

void Engine::DontDestroyOnLoad(GameObject& object) {
    GameObject* root = &object;
    while (root->Parent()) root = root->Parent();
    root->GetScene().MoveRootTo(*root, *persistent_);
}

GameObject* Engine::Find(const std::string& name, bool includeInactive) const {
    if (GameObject* o = active_->Find(name, includeInactive)) return o;
    return persistent_->Find(name, includeInactive);
}

void Engine::ForEachActiveComponent(const std::function<void(Component&)>& fn) const { ForEachActive(fn); }

void Engine::PostMessage(std::string objectName, std::string method, std::string value) {
    messages_.push_back({std::move(objectName), std::move(method), std::move(value)});
}

void Engine::DeliverMessages() {
    // Messages posted while delivering wait for the next frame.
    std::deque<Message> batch;
    batch.swap(messages_);
    for (const Message& m : batch) {
        const std::string name = m.objectName + "." + m.method;
        auto receive = [&](Component& component, const MethodInfo& method) {
            // A refusal here still counts as found in VisitReceivers, so the "no receiver" line is
            // not logged on top of it.
            const std::optional<MethodArg> arg = HostArgument(method, m.value);
            if (!arg)
                Log::Write("Message " + name + " refused: \"" + m.value.substr(0, 40) + "\" is not a whole number");
            else if (!HostReceivers::Admits(m.objectName, *component.Type(), m.method))
                Log::Write("Message " + name + " refused: not a receiver the game offers its host");
            else
                method.invoke(component, *arg);
        };
        GameObject* target = Find(m.objectName);
        if (!target || !target->VisitReceivers(m.method, receive)) Log::Write("Message " + name + " had no receiver");
    }
}

void Engine::StartSequence(Component& owner, Sequence sequence) {
    sequences_.Start(owner, std::move(sequence), time_.Now(), time_.FrameCount());
}

void Engine::RunPendingStarts() {
    // Components enabled by an earlier Start get theirs in the same pass.
    bool ran = true;
    while (ran) {
        ran = persistent_->RunPendingStarts();
        // The call stands left of || on purpose: with ran first, a start in the persistent scene
        // would short-circuit it and skip the active scene for that round.
        ran = active_->RunPendingStarts() || ran;
    }
}

void Engine::FlushDestroyed() {
    persistent_->FlushDestroyed();
    active_->FlushDestroyed();
}

void Engine::Frame(float unscaledDt) {
    DeliverMessages();
    const int steps = time_.BeginFrame(unscaledDt);
    input_.BeginFrame();
    for (auto& s : systems_) s->BeginFrame();
    RunPendingStarts();
    for (int i = 0; i < steps; ++i) {
        time_.BeginFixedStep();
        ForEachActive(Component::kFixedUpdate, [](Component& c) { c.FixedUpdate(); });
        for (auto& s : systems_) s->FixedStep(Time::kFixedDeltaTime);
        time_.EndFixedStep();
        // Components enabled during this step get their Start before the next step's FixedUpdate,
        // or before Update after the last step.
        RunPendingStarts();
    }
    ForEachActive(Component::kUpdate, [](Component& c) { c.Update(); });
    sequences_.Resume(time_.Now(), time_.FrameCount());
    ForEachActive(Component::kLateUpdate, [](Component& c) { c.LateUpdate(); });
    FlushDestroyed();
    for (auto& s : systems_) s->EndFrame();
    CarryOutLoads();
}

void Engine::CarryOutLoads() {
    while (!pendingLoads_.empty()) {
        const std::string name = pendingLoads_.front();
        // Taken off the queue before loading, because hooks and SceneLoadFailed may add requests,
        // which this loop then serves too. With "A" and "B" queued, A is built and goes live, then
        // B replaces it.
        pendingLoads_.pop_front();
        if (!LoadSceneNow(name))
            for (auto& s : systems_) s->SceneLoadFailed(name);
    }
}

}  // namespace engine
