#include "runtime/sound_bank.h"

namespace tandrel {

int SoundBank::add(SoundClip clip) {
    clips_.push_back(std::move(clip));
    return count() - 1;
}

const SoundClip* SoundBank::find(int id) const {
    if (id < 0 || id >= count()) return nullptr;
    return &clips_[static_cast<std::size_t>(id)];
}

int SoundBank::idOf(std::string_view name) const {
    for (int i = 0; i < count(); ++i)
        if (clips_[static_cast<std::size_t>(i)].name == name) return i;
    return -1;
}

}  // namespace tandrel
