#pragma once
// SDL's video for a desktop window, started once before the first window and stopped after
// the last.

#include <string>

namespace tandrel {

/// Starts SDL's video. Without a display SDL falls back to an off-screen driver, and a world
/// would run unseen until killed: false then, unless the driver was asked for by name
/// (SDL_VIDEODRIVER). Says nothing itself; the front end tells its user why.
bool openVideo();
/// Stops SDL's video (and every SDL subsystem still running), after the last window is gone.
void closeVideo();

/// The per-user data folder SDL keeps for `app` (made when missing), or "." when there is none.
/// Needs the video started.
std::string userDataFolder(const char* app);

}  // namespace tandrel
