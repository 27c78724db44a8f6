#pragma once
// The headless run's input script: timed events, one a line, in room pixels.
//
//   FRAME press X Y      FRAME move X Y       FRAME release X Y
//   FRAME key down CODE  FRAME key up CODE    FRAME text WORDS     FRAME wheel N
//   FRAME paste WORDS    FRAME answer WORDS   FRAME answer         FRAME cancel
//
// paste puts its words in as a paste would; answer confirms the open text-input dialog with
// its words (none: an empty answer) and cancel cancels it; with no dialog open they answer
// the next one.
// FRAME counts from 0: an event at frame F is fed in before the frame that finds
// World::frameCount() at F runs, so that frame is the first to see it. "#" starts a comment
// anywhere on a line; in the words of a text event "\#" stands for a "#". Events of one frame
// keep their order; the lines need not be sorted by frame.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tandrel {

class InputState;

struct InputEvent {
    enum class Kind { press, move, release, keyDown, keyUp, text, wheel, paste, answer, cancel };
    std::int64_t frame = 0;
    Kind kind = Kind::move;
    double x = 0, y = 0;  ///< press, move, release
    int value = 0;        ///< key code, wheel notches
    std::string text;     ///< typed words
    int line = 0;         ///< where it was written
};

struct InputScriptError {
    int line = 0;
    std::string message;
};

struct InputScript {
    std::vector<InputEvent> events;  ///< sorted by frame, stable
    std::optional<InputScriptError> error;
};

InputScript parseInputScript(std::string_view text);

class FakeTextDialog;

/// Feeds one event to a world's input; answers and cancels go to the dialog, and are dropped
/// without one.
void applyInputEvent(const InputEvent& event, InputState& input, FakeTextDialog* dialog = nullptr);

}  // namespace tandrel
