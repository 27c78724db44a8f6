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

/// One line of an input script: what happens, and before which frame.
struct InputEvent {
    /// The script's events, one for each word (key down and key up are keyDown and keyUp).
    enum class Kind { press, move, release, keyDown, keyUp, text, wheel, paste, answer, cancel };
    std::int64_t frame = 0;  ///< fed in before the frame that finds World::frameCount() here
    Kind kind = Kind::move;  ///< which event
    ///@{
    double x = 0, y = 0;  ///< the point in room pixels, for press, move and release
    ///@}
    int value = 0;     ///< key code (0 to 255) for the keys, notches for the wheel
    std::string text;  ///< the words of text, paste and answer, with each "\#" read as "#"
    int line = 0;      ///< where it was written, from 1
};

/// The first bad line of a script.
struct InputScriptError {
    int line = 0;         ///< the line, from 1
    std::string message;  ///< what is wrong, one line; quoted words go through quotedForMessage
};

/// A parsed input script: its events, or the error that stopped the parse.
struct InputScript {
    std::vector<InputEvent> events;         ///< sorted by frame, stable; empty on an error
    std::optional<InputScriptError> error;  ///< set when a line is bad
};

/// Parses a script's text (a leading UTF-8 byte-order mark is skipped). The first bad line
/// stops it: the result then holds no events and that line's error.
InputScript parseInputScript(std::string_view text);

class FakeTextDialog;

/// Feeds one event to a world's input; answers and cancels go to the dialog, and are dropped
/// without one.
void applyInputEvent(const InputEvent& event, InputState& input, FakeTextDialog* dialog = nullptr);

}  // namespace tandrel
