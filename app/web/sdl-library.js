// JavaScript that SDL's audio and timers call but Emscripten only brings along for its own SDL
// port: the WebAssembly build of Debian's SDL asks for it through this function's dependencies.
mergeInto(LibraryManager.library, {
  topten_sdl_runtime__deps: ['$autoResumeAudioContext', '$dynCall'],
  topten_sdl_runtime: function() {},
});
