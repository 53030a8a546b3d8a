/*
 * Plays one scene after another in a fresh engine, feeding random input before each frame and
 * examining the engine after it. Run draws a seed per visit, Visit owns the engine and the frame
 * loop, and Poke and HostMessage make the input. The sets of held fingers and keys link one
 * frame's input to the next. Findings come from the log listener and from the checks after a
 * frame, all into the shared report, and the first one ends both the visit and the run.
 */
#include "tools/Monkey.h"

#include "app/Bootstrap.h"
#include "app/PoseCheck.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"

#include <algorithm>
#include <chrono>

namespace tools {

namespace {

// Log lines that mean something is broken, as opposed to the game's running commentary.
const char* const kErrorMarks[] = {"Scene load:", "could not be loaded", "is not in the build list", "is broken",
                                   "not valid", "unusable", "cannot"};
const char* const kKeys[] = {"a", "d", "left", "right", "w", "s", "q", "e", "r", "f", "t", "g", "y", "h",
                             "space", "b", "1", "2", "3", "4", "tab", "escape", "p", "i"};
// Values a receiver may not expect: nothing, a negative, a number one above the largest 32-bit
// signed int, plain words, and bytes that are not valid UTF-8.
const char* const kHostValues[] = {"", "-1", "0", "12", "2147483648", "abc", "world", "\xff\xfe"};
// Frames the loading screen may stay up before the scene it asked for arrives.
constexpr int64_t kMaxLoadingFrames = 600;

// Taking the array by reference lets N be deduced. The distribution includes both bounds, hence N
// - 1.
template <class T, size_t N>
const T& Pick(const T (&items)[N], std::mt19937_64& random) {
    return items[std::uniform_int_distribution<size_t>(0, N - 1)(random)];
}

bool Chance(std::mt19937_64& random, double p) { return std::bernoulli_distribution(p)(random); }

}  // namespace

Monkey::Monkey(Options options) : options_(std::move(options)) {}

bool Monkey::IsMenu(const std::string& scene) const {
    return std::find(options_.scenes.begin(), options_.scenes.end(), scene) != options_.scenes.end();
}

// The first round visits the listed scenes even when time has run out; after that the clock
// decides whether another visit starts. With 3 scenes, visits 0 to 2 ignore the clock and visit 3
// returns to the first scene. A finding stops either phase.
Monkey::Report Monkey::Run() {
    Report report;
    std::mt19937_64 random(options_.seed);
    const auto start = std::chrono::steady_clock::now();
    auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
    for (size_t i = 0; report.findings.empty() && (i < options_.scenes.size() || elapsed() < options_.wallSeconds);
         ++i)
        Visit(options_.scenes[i % options_.scenes.size()], random(), report);
    report.wallSeconds = elapsed();
    return report;
}

void Monkey::Visit(const std::string& scene, uint64_t seed, Report& report) {
    ++report.visits;
    std::mt19937_64 random(seed);
    // The new engine has seen no presses yet, so fingers and keys held at the end of the last
    // visit must not count as down.
    fingersDown_.clear();
    keysDown_.clear();
    engine::Engine engine;
    app::Bootstrap::Configure(engine, app::BootOptions{});
    int64_t frame = 0;
    bool missingSceneAsked = false;
    // Captures by reference, so a message carries the frame and active scene of the moment it is
    // made, along with the seed that drove the visit.
    auto find = [&](const std::string& what) {
        report.findings.push_back("scene " + scene + " (visit seed " + std::to_string(seed) + "), frame " +
                                  std::to_string(frame) + " in " + engine.ActiveScene().Name() + ": " + what);
    };
    // Registered before the scene loads, so errors logged during loading count too.
    const int listener = engine::Log::AddListener([&](std::string_view line) {
        // Menus offer every level; those not made yet are reported apart, not as failures.
        if (line.find("cannot read the scene file") != std::string_view::npos) {
            const size_t quote = line.find("scene \"");
            if (quote != std::string_view::npos) {
                // Skips the 7 characters of the opening mark and reads up to the closing quote:
                // scene "Cave" gives Cave. Without a closing quote the rest of the line is taken.
                const std::string_view rest = line.substr(quote + 7);
                report.missingScenes.insert(std::string(rest.substr(0, rest.find('"'))));
            }
            missingSceneAsked = true;
            // Must return before the marks are tried: the line contains "cannot", which is one of
            // them.
            return;
        }
        for (const char* mark : kErrorMarks)
            if (line.find(mark) != std::string_view::npos) {
                find("log error: " + std::string(line.substr(0, 300)));
                return;
            }
    });
    if (engine.LoadSceneNow(scene)) {
        // The loading screen goes up for a scene change and stays up until the next menu (a level
        // may keep it); it is stuck when it went up in a menu that is still there long after.
        bool wasLoading = false;
        // Zero means no loading screen is being timed.
        uint64_t loadingShownIn = 0;  // the scene, by the serial of its first object
        int64_t loadingShownAt = 0;
        for (; frame < options_.framesPerVisit && report.findings.empty() && !engine.QuitRequested(); ++frame) {
            Poke(engine, random, report);
            engine.Frame(1.0f / 60.0f);
            ++report.frames;
            report.scenesSeen.insert(engine.ActiveScene().Name());
            if (const auto object = app::PoseCheck::FirstNonFinite(engine)) find("non-finite pose of " + *object);
            const engine::GameObject* loading = engine.Find("ImgLoadingScreen");
            const bool showing = loading && loading->ActiveInHierarchy() && IsMenu(engine.ActiveScene().Name());
            const auto& objects = engine.ActiveScene().Objects();
            // The serial tells a reloaded scene from its earlier self, which the name could not.
            const uint64_t sceneNow = objects.empty() ? 0 : objects.front()->Serial();
            if (showing && !wasLoading) {
                loadingShownIn = sceneNow;
                loadingShownAt = frame;
            }
            // Hiding the screen or changing scene stops the timing. If the screen stays up across
            // the change, it isn't timed again until it has been hidden and shown anew.
            if (!showing || sceneNow != loadingShownIn) loadingShownIn = 0;
            wasLoading = showing;
            // A screen that went up at frame 100 is reported at frame 701, the first one more than
            // 600 later.
            if (loadingShownIn && frame - loadingShownAt > kMaxLoadingFrames) {
                if (!missingSceneAsked) {
                    find("stuck behind the loading screen");
                } else {
                    // After a request for a scene that can't be read, a lasting loading screen is
                    // expected, so the visit is counted and ended without a finding.
                    ++report.visitsEndedByMissingScene;
                    break;
                }
            }
        }
    } else {
        find("the scene did not load");
    }
    // The listener refers to locals of this method, so it has to go before they do.
    engine::Log::RemoveListener(listener);
}

// Three independent draws per frame: 1800 frames give about 360 pointer events, 144 key events and
// 36 host messages. Adding, removing or reordering draws changes what a given seed plays.
void Monkey::Poke(engine::Engine& engine, std::mt19937_64& random, Report& report) {
    engine::Input& input = engine.GetInput();
    if (Chance(random, 0.2)) {
        ++report.fingerEvents;
        engine::PointerEvent e;
        e.finger = std::uniform_int_distribution<int>(0, 3)(random);
        e.position = {std::uniform_real_distribution<float>(0, input.ScreenSize().x)(random),
                      std::uniform_real_distribution<float>(0, input.ScreenSize().y)(random)};
        // A finger that is up can only go down, so Move and Up are sent only for fingers already
        // down.
        if (!fingersDown_.count(e.finger)) {
            e.type = engine::PointerEvent::Type::Down;
            fingersDown_.insert(e.finger);
            // Half the touches land on a button, which random points seldom hit.
            std::vector<std::string> buttons;
            engine.ForEachActiveComponent([&](engine::Component& c) {
                if (dynamic_cast<engine::Button*>(&c)) buttons.push_back(c.gameObject().Name());
            });
            // The empty test comes first, because size() - 1 would wrap around on an empty list.
            if (!buttons.empty() && Chance(random, 0.5))
                e.target = buttons[std::uniform_int_distribution<size_t>(0, buttons.size() - 1)(random)];
        } else if (Chance(random, 0.5)) {
            e.type = engine::PointerEvent::Type::Move;
        } else {
            e.type = engine::PointerEvent::Type::Up;
            e.atLastPosition = Chance(random, 0.5);
            fingersDown_.erase(e.finger);
        }
        input.QueuePointer(std::move(e));
    }
    if (Chance(random, 0.08)) {
        ++report.keyEvents;
        const std::string key = Pick(kKeys, random);
        // Each pick of a key flips its state: the first presses it, the next releases it.
        const bool down = !keysDown_.count(key);
        if (down) keysDown_.insert(key);
        else keysDown_.erase(key);
        input.QueueKey(key, down);
    }
    if (Chance(random, 0.02)) {
        ++report.hostMessages;
        HostMessage(engine, random);
    }
}

void Monkey::HostMessage(engine::Engine& engine, std::mt19937_64& random) {
    // Any object of the scene and any method it has: the host is outside input.
    const auto& objects = engine.ActiveScene().Objects();
    // Without objects, the upper bound below would wrap around.
    if (objects.empty()) return;
    const engine::GameObject& object = *objects[std::uniform_int_distribution<size_t>(0, objects.size() - 1)(random)];
    std::vector<std::string> methods;
    for (const auto& c : object.Components())
        if (c->Type())
            for (const engine::MethodInfo& m : c->Type()->Methods()) methods.push_back(m.name);
    // An object without methods is still sent a message, under a made-up name, so unknown methods
    // get tried as well.
    const std::string method =
        methods.empty() ? "NoSuchMethod" : methods[std::uniform_int_distribution<size_t>(0, methods.size() - 1)(random)];
    engine.PostMessage(object.Name(), method, Pick(kHostValues, random));
}

}  // namespace tools
