// FluidSynth for the browser: each call the game's sound device makes goes to the prebuilt
// libfluidsynth 2.3 module (js-synthesizer's), which the page loads beside the game and
// hands over as Module.fluid. Strings, the SoundFont, the MIDI file and each rendered block
// are copied between the two modules' memories.
#include <emscripten.h>

#include <cstddef>
#include <cstdint>

#include "fluidsynth.h"

namespace {

// A handle of the other module, as this module's pointer type.
template <typename T>
T* handle(int address) {
  return reinterpret_cast<T*>(static_cast<intptr_t>(address));
}
int address(const void* handle) { return static_cast<int>(reinterpret_cast<intptr_t>(handle)); }

}  // namespace

// Helpers on the other module: a C string in its memory (freed by the caller), and a call
// with string arguments that frees them afterwards.
// The JavaScript inside EM_JS is kept out of the C++ style, which would break its operators.
// clang-format off
EM_JS(int, fluid_call_with_strings, (const char* fn, int self, const char* a, const char* b, double num), {
  const fl = Module.fluid;
  if (!fl) return -1;
  const copy = (ptr) => {
    const bytes = new TextEncoder().encode(UTF8ToString(ptr));
    const at = fl._malloc(bytes.length + 1);
    fl.HEAPU8.set(bytes, at);
    fl.HEAPU8[at + bytes.length] = 0;
    return at;
  };
  const name = UTF8ToString(fn);
  const sa = copy(a);
  const sb = b ? copy(b) : 0;
  const result = b ? fl[name](self, sa, sb) : fl[name](self, sa, num);
  fl._free(sa);
  if (sb) fl._free(sb);
  return result;
});
// clang-format on

// Without the synthesiser module (it failed to load) every call answers 0, so that no
// synthesiser is made and the game plays on without music.
// clang-format off
EM_JS(int, fluid_call, (const char* fn, int a, int b), {
  return Module.fluid ? Module.fluid[UTF8ToString(fn)](a, b) : 0;
});
// clang-format on

// The SoundFont lies in this module's file system; the synthesiser reads it from its own.
// clang-format off
EM_JS(int, fluid_sfload_from_here, (int synth, const char* path, int reset), {
  const fl = Module.fluid;
  if (!fl) return -1;
  const name = UTF8ToString(path);
  try {
    if (!fl.FS.analyzePath(name).exists) {
      const parts = name.split("/").slice(1, -1);
      let dir = "";
      for (const part of parts) {
        dir += "/" + part;
        if (!fl.FS.analyzePath(dir).exists) fl.FS.mkdir(dir);
      }
      fl.FS.writeFile(name, FS.readFile(name));
    }
  } catch (e) {
    return -1;
  }
  const bytes = new TextEncoder().encode(name);
  const at = fl._malloc(bytes.length + 1);
  fl.HEAPU8.set(bytes, at);
  fl.HEAPU8[at + bytes.length] = 0;
  const id = fl._fluid_synth_sfload(synth, at, reset);
  fl._free(at);
  return id;
});
// clang-format on

// clang-format off
EM_JS(int, fluid_add_mem_from_here, (int player, const void* data, int len), {
  const fl = Module.fluid;
  const at = fl._malloc(len);
  fl.HEAPU8.set(HEAPU8.subarray(data, data + len), at);
  const result = fl._fluid_player_add_mem(player, at, len);  // the player keeps its own copy
  fl._free(at);
  return result;
});
// clang-format on

// Renders `frames` interleaved 16-bit stereo frames into this module's buffer at `out`.
// clang-format off
EM_JS(int, fluid_render_here, (int synth, int frames, void* out), {
  const fl = Module.fluid;
  const bytes = frames * 4;
  if (!Module.fluidBlock || Module.fluidBlockSize < bytes) {
    if (Module.fluidBlock) fl._free(Module.fluidBlock);
    Module.fluidBlock = fl._malloc(bytes);
    Module.fluidBlockSize = bytes;
  }
  const at = Module.fluidBlock;
  const result = fl._fluid_synth_write_s16(synth, frames, at, 0, 2, at, 1, 2);
  HEAPU8.set(fl.HEAPU8.subarray(at, at + bytes), out);
  return result;
});
// clang-format on

extern "C" {

fluid_log_function_t fluid_set_log_function(int level, fluid_log_function_t, void*) {
  // The other module's own default logger prints to the console; no function of ours can be
  // called from there, so only silencing a level is offered.
  fluid_call("_fluid_set_log_function", level, 0);
  return nullptr;
}

fluid_settings_t* new_fluid_settings() { return handle<fluid_settings_t>(fluid_call("_new_fluid_settings", 0, 0)); }
void delete_fluid_settings(fluid_settings_t* s) { fluid_call("_delete_fluid_settings", address(s), 0); }

int fluid_settings_setnum(fluid_settings_t* s, const char* name, double value) {
  return fluid_call_with_strings("_fluid_settings_setnum", address(s), name, nullptr, value);
}
int fluid_settings_setstr(fluid_settings_t* s, const char* name, const char* value) {
  return fluid_call_with_strings("_fluid_settings_setstr", address(s), name, value, 0);
}

fluid_synth_t* new_fluid_synth(fluid_settings_t* s) {
  return handle<fluid_synth_t>(fluid_call("_new_fluid_synth", address(s), 0));
}
void delete_fluid_synth(fluid_synth_t* synth) { fluid_call("_delete_fluid_synth", address(synth), 0); }
int fluid_synth_sfload(fluid_synth_t* synth, const char* filename, int reset) {
  return fluid_sfload_from_here(address(synth), filename, reset);
}
int fluid_synth_system_reset(fluid_synth_t* synth) {
  return fluid_call("_fluid_synth_system_reset", address(synth), 0);
}

int fluid_synth_write_s16(fluid_synth_t* synth, int len, void* lout, int loff, int lincr, void* rout, int roff,
                          int rincr) {
  // The game mixes interleaved stereo into one buffer, as SDL hands it over.
  if (lout != rout || loff != 0 || roff != 1 || lincr != 2 || rincr != 2) return FLUID_FAILED;
  return fluid_render_here(address(synth), len, lout);
}

fluid_player_t* new_fluid_player(fluid_synth_t* synth) {
  return handle<fluid_player_t>(fluid_call("_new_fluid_player", address(synth), 0));
}
void delete_fluid_player(fluid_player_t* p) { fluid_call("_delete_fluid_player", address(p), 0); }
int fluid_player_add_mem(fluid_player_t* p, const void* buffer, size_t len) {
  return fluid_add_mem_from_here(address(p), buffer, static_cast<int>(len));
}
int fluid_player_set_loop(fluid_player_t* p, int loop) {
  return fluid_call("_fluid_player_set_loop", address(p), loop);
}
int fluid_player_play(fluid_player_t* p) { return fluid_call("_fluid_player_play", address(p), 0); }
int fluid_player_stop(fluid_player_t* p) { return fluid_call("_fluid_player_stop", address(p), 0); }

}  // extern "C"
