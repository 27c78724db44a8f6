// The entry points of the module when it runs in the page's worker (web/page/prepare_worker.js):
// it makes every picture and sound in banks of its own, off the page's main thread, and posts
// them to the page, which hands them to the game's banks (tandrel_adopt_picture, _sound).

#include <emscripten.h>

#include <memory>
#include <vector>

#include "app/rooms.h"
#include "assets/assets.h"
#include "tandrel/runtime/picture.h"
#include "tandrel/runtime/sound_bank.h"

using namespace tandrel;

namespace {
// The worker's own banks, made once; what a call returns stays valid until the next call.
struct Banks {
    PictureBank pictures;
    SoundBank sounds;
    std::vector<std::uint32_t> pixels;
    int width = 0, height = 0;
};
std::unique_ptr<Banks> banks;
}  // namespace

extern "C" {

// Sets up the banks; the number of pictures.
EMSCRIPTEN_KEEPALIVE int tandrel_worker_init() {
    if (!banks) {
        banks = std::make_unique<Banks>();
        addWorldPictures(banks->pictures);
        addSounds(banks->sounds);
    }
    return banks->pictures.count();
}

EMSCRIPTEN_KEEPALIVE int tandrel_worker_sound_count() {
    return banks ? banks->sounds.count() : 0;
}

// Paints a picture: its frames' pixels one after another (count in tandrel_worker_size), or
// null when it has nothing to paint.
EMSCRIPTEN_KEEPALIVE const std::uint32_t* tandrel_worker_paint(int id) {
    if (!banks) return nullptr;
    const Picture* p = banks->pictures.find(id);
    if (!p || p->frames.empty()) return nullptr;
    banks->pixels.clear();
    banks->width = p->width;
    banks->height = p->height;
    for (const auto& f : p->frames) banks->pixels.insert(banks->pixels.end(), f.begin(), f.end());
    return banks->pixels.data();
}

EMSCRIPTEN_KEEPALIVE int tandrel_worker_size() {
    return banks ? static_cast<int>(banks->pixels.size()) : 0;
}
EMSCRIPTEN_KEEPALIVE int tandrel_worker_width() {
    return banks ? banks->width : 0;
}
EMSCRIPTEN_KEEPALIVE int tandrel_worker_height() {
    return banks ? banks->height : 0;
}

// Synthesises a sound: its samples, or null.
EMSCRIPTEN_KEEPALIVE const float* tandrel_worker_synthesise(int id) {
    const SoundClip* c = banks ? banks->sounds.find(id) : nullptr;
    return c && !c->samples.empty() ? c->samples.data() : nullptr;
}

EMSCRIPTEN_KEEPALIVE int tandrel_worker_samples(int id) {
    const SoundClip* c = banks ? banks->sounds.find(id) : nullptr;
    return c ? static_cast<int>(c->samples.size()) : 0;
}

EMSCRIPTEN_KEEPALIVE int tandrel_worker_rate(int id) {
    const SoundClip* c = banks ? banks->sounds.find(id) : nullptr;
    return c ? c->sampleRate : 0;
}

}  // extern "C"
