// Runs inside the game's module before main. Stored preferences live in SDL's preference
// folder under /libsdl; that folder is kept in IndexedDB, and main waits until it is loaded.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function() {
  FS.mkdir('/libsdl');
  FS.mount(IDBFS, {}, '/libsdl');
  addRunDependency('stored-preferences');
  FS.syncfs(true, function(error) {
    // A browser without IndexedDB (some private modes) still plays, without keeping progress.
    if (error) console.error('Preferences: cannot read IndexedDB: ' + error);
    removeRunDependency('stored-preferences');
  });
});

// Browsers start audio suspended until a gesture. A touchstart is not one on phones (the
// finger's lift is), so every kind of gesture asks until the audio really runs.
(function() {
  var gestures = ['touchend', 'pointerup', 'mousedown', 'keydown'];
  var resume = function() {
    var sdl = Module['SDL2'];
    var context = sdl && sdl.audioContext;
    if (!context) return;
    if (context.state === 'running') {
      gestures.forEach(function(name) { document.removeEventListener(name, resume, true); });
      return;
    }
    context.resume();
  };
  gestures.forEach(function(name) { document.addEventListener(name, resume, true); });
})();
