#pragma once
// The calls from C++ into the page, implemented in web_canvas.js and web_services.js (linked
// as JavaScript libraries). Pointers are into linear memory and valid only during the call.

#include <cstdint>

extern "C" {

// --- drawing -----------------------------------------------------------------------------
// Runs a frame's commands on a screen of the given size in room units.
void tandrel_js_flush(const double* commands, int count, const char* text, int textLength,
                      int screenWidth, int screenHeight);
// A picture frame as RGBA bytes, straight (not premultiplied) alpha.
// opaque: every pixel has full alpha.
void tandrel_js_upload(int id, int frame, const std::uint8_t* rgba, int width, int height,
                       int opaque);
// Font n of the game (runtime/fonts.h) in the page's web font; given before any text.
void tandrel_js_define_font(int font, int bold, double size);
double tandrel_js_measure(int font, const char* text, int length);
double tandrel_js_line_height(int font);
// The next surface whose canvas the browser lost since the last call, or 0.
int tandrel_js_lost_surface();

// --- text for the GPU canvas (web_text_raster.js) ------------------------------------------
// Draws one line of font n in white at `scale` device pixels per room pixel, at most `largest`
// pixels a side (a smaller scale where it would be larger); box gets its width and height in
// pixels, where its line box's top-left lies in it, and the scale drawn at. 0 when nothing
// can be drawn.
int tandrel_js_text_draw(int font, const char* text, int length, double scale, int largest,
                         double* box);
// The line last drawn, as premultiplied RGBA bytes, width x height x 4 of them at rgba.
void tandrel_js_text_pixels(std::uint8_t* rgba);

// --- the WebGL context -------------------------------------------------------------------
// Names the module's canvas (Module.canvas) "!canvas" for Emscripten's context and event calls.
void tandrel_js_gl_target();
// Puts a new canvas element in the place of the module's canvas, which holds a WebGL context
// that cannot be used: an element keeps the first kind of context it is given.
void tandrel_js_gl_abandon();

// --- sound -------------------------------------------------------------------------------
// Whether audio has been unlocked by the player and runs.
int tandrel_js_audio_running();
// A looped sound to start once audio runs: the page then calls tandrel_sound_loop(owner, id)
// (web_sound.cpp).
void tandrel_js_sound_wait(int id, void* owner);
void tandrel_js_sound_upload(int id, const float* samples, int count, int sampleRate);
void tandrel_js_sound_play(int id, int priority, int loop);
void tandrel_js_sound_stop(int id);
void tandrel_js_sound_stop_all();
int tandrel_js_sound_playing(int id);

// --- other services ----------------------------------------------------------------------
void tandrel_js_vibrate(int milliseconds);
// The stored text of a settings file as malloc'd UTF-8 bytes the caller frees, their count in
// *length; null with *length 0 when there is none, -1 when it holds more than `largest` bytes
// or cannot be read.
char* tandrel_js_storage_load(const char* key, int largest, int* length);
// Texts of `length` bytes, NULs included.
void tandrel_js_storage_save(const char* key, const char* text, int length);
// Moves a stored text to another key; 0 when it stays where it is.
int tandrel_js_storage_set_aside(const char* key, const char* aside);
// 0 when the browser refuses to store anything.
int tandrel_js_storage_keeps();
void tandrel_js_dialog_request(int id, int number, const char* prompt, const char* initial);
int tandrel_js_os_paused();
int tandrel_js_online();
void tandrel_js_open_url(const char* url);
}
