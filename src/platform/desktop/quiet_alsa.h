#pragma once
// ALSA prints its own errors to stderr (eight lines on a machine with no sound card) when SDL
// tries it for sound. The game fails silently, and the command's only messages are its own.

namespace tandrel {

// Routes ALSA's error messages nowhere, where ALSA is installed; call before SDL's audio starts.
void quietAlsa();

}  // namespace tandrel
