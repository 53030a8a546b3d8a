#include "engine/platform/Platform.h"

#include <emscripten.h>

#include <SDL.h>

namespace engine {

namespace {
std::function<bool()> g_turn;
std::function<void()> g_leave;

void Turn(void*) {
    if (g_turn()) return;
    emscripten_cancel_main_loop();
    if (g_leave) g_leave();
}
}  // namespace

}  // namespace engine

// Called by the page when it is hidden or closed: the last chance to store progress.
extern "C" EMSCRIPTEN_KEEPALIVE void sitecrew_page_leaving() {
    if (engine::g_leave) engine::g_leave();
}

// The page's listeners for leaving. visibilitychange is the one phones fire reliably before a
// tab is discarded; pagehide covers closing on the desktop.
EM_JS(void, sitecrew_listen_leaving, (), {
    if (Module.sitecrewLeaving) return;
    Module.sitecrewLeaving = true;
    document.addEventListener('visibilitychange', function() {
        if (document.visibilityState === 'hidden') _sitecrew_page_leaving();
    });
    window.addEventListener('pagehide', function() { _sitecrew_page_leaving(); });
});

// Copies the in-memory preference folder to IndexedDB. A copy asked for while one runs is
// made once the running one ends, so the last save always lands. Module.sitecrewStored counts
// finished copies (the browser test waits on it).
EM_JS(void, sitecrew_store_files, (), {
    var s = Module.sitecrewStore || (Module.sitecrewStore = {busy: false, again: false});
    if (s.busy) { s.again = true; return; }
    s.busy = true;
    var copy = function() {
        FS.syncfs(false, function(error) {
            if (error) console.error('Preferences: copying to IndexedDB failed: ' + error);
            if (s.again) { s.again = false; copy(); return; }
            s.busy = false;
            Module.sitecrewStored = (Module.sitecrewStored || 0) + 1;
        });
    };
    copy();
});

// The Wake Lock API. The browser drops the lock whenever the page is hidden, so it is asked for
// again when the page shows while the game still wants it.
EM_JS(void, sitecrew_wake_lock, (int awake), {
    var w = Module.sitecrewWake;
    if (!w) {
        w = Module.sitecrewWake = {want: false, lock: null, asking: false};
        w.ask = function() {
            if (!w.want || w.lock || w.asking || !navigator.wakeLock || document.visibilityState !== 'visible') return;
            w.asking = true;
            navigator.wakeLock.request('screen').then(function(lock) {
                w.asking = false;
                w.lock = lock;
                lock.addEventListener('release', function() { if (w.lock === lock) w.lock = null; });
                if (!w.want) { w.lock = null; lock.release(); }
            }, function(error) {
                w.asking = false;
                console.log('Screen: wake lock refused: ' + error);
            });
        };
        document.addEventListener('visibilitychange', w.ask);
    }
    w.want = !!awake;
    if (w.want) w.ask();
    else if (w.lock) { var lock = w.lock; w.lock = null; lock.release(); }
});

namespace engine {

// The browser calls Turn at its display rate; simulating an infinite loop keeps main's stack
// (and the engine on it) alive after main would have returned.
void Platform::RunFrames(std::function<bool()> turn) {
    g_turn = std::move(turn);
    emscripten_set_main_loop_arg(Turn, nullptr, 0, 1);
}

bool Platform::CanQuit() { return false; }

void Platform::OnLeave(std::function<void()> handler) {
    g_leave = std::move(handler);
    sitecrew_listen_leaving();
}

void Platform::StoredFilesChanged() { sitecrew_store_files(); }

void Platform::KeepScreenAwake(bool awake) { sitecrew_wake_lock(awake ? 1 : 0); }

// Draw in device pixels, not CSS pixels: sharp on high-density phone screens.
uint32_t Platform::WindowFlags() { return SDL_WINDOW_ALLOW_HIGHDPI; }

// The build preloads a subset of the UI font here (fontconfig does not exist in the browser).
std::optional<std::pair<std::string, int>> Platform::UiFont(std::string& /*warning*/) {
    return std::make_pair(std::string("/font/ui.ttf"), 0);
}

// The page is built without threads.
bool Platform::HasWorkerThreads() { return false; }

// A page cannot start another program.
bool Platform::StartSelf(const std::vector<std::string>&) { return false; }

}  // namespace engine
