/*
 * Turns the text of an input script into events ordered by frame, and applies one such event to an
 * input state or a fake dialog. parseInputScript cuts the text into lines and strips their
 * comments; parseLine then takes words off the front of what is left until the event is complete,
 * and refuses leftovers. The first bad line ends the parse with its number and a message, and no
 * events. applyInputEvent is the other half and keeps nothing between calls.
 */
#include "tandrel/headless/input_script.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "tandrel/headless/fake_services.h"
#include "tandrel/runtime/input_state.h"
#include "tandrel/runtime/message_quote.h"
#include "tandrel/runtime/number_text.h"

namespace tandrel {

namespace {

// The line up to its comment.
std::string_view stripComment(std::string_view line) {
    for (std::size_t i = 0; i < line.size(); ++i) {
        // An escaped "\#" is stepped over as a pair, so it starts no comment. The backslash stays
        // in the result; parseLine drops it from the events that carry text.
        if (line[i] == '\\' && i + 1 < line.size() && line[i + 1] == '#') {
            ++i;
            continue;
        }
        if (line[i] == '#') return line.substr(0, i);
    }
    return line;
}

bool isSpace(char ch) {
    // The '\r' lets lines that end in CR LF parse like the others. There is no '\n' because the
    // text is already split there.
    return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\v' || ch == '\f';
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

// Takes the next whitespace-separated word off the front of s.
std::string_view nextWord(std::string_view& s) {
    // At the end of the line both the word and s come out empty, and callers treat the empty word
    // as a missing one.
    s = trim(s);
    std::size_t n = 0;
    while (n < s.size() && !isSpace(s[n])) ++n;
    std::string_view word = s.substr(0, n);
    s.remove_prefix(n);
    return word;
}

template <class T>
bool parseWhole(std::string_view word, T& out) {
    if (word.empty()) return false;
    auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    // The number must use up the word: "12x" stops at the x and fails, as does a value too large
    // for T. out may already have been written by then, so it counts only on true.
    return ec == std::errc{} && ptr == word.data() + word.size();
}

bool parseReal(std::string_view word, double& out) {
    // Infinities and NaN are refused here, whatever parseNumber accepts.
    return parseNumber(word, out) && std::isfinite(out);
}

// Parses one line without its comment; returns an error message, or "" when it is good.
std::string parseLine(std::string_view rest, InputEvent& e) {
    const std::string_view frameWord = nextWord(rest);
    if (!parseWhole(frameWord, e.frame) || e.frame < 0)
        return "expected a frame number (0 or more) first, not " + quotedForMessage(frameWord);
    const std::string_view kind = nextWord(rest);
    if (kind.empty()) return "expected an event after the frame number";

    // Shared by the three pointer events. The two words are taken in the order they are declared,
    // so X comes off the line before Y.
    auto point = [&](InputEvent::Kind k) -> std::string {
        e.kind = k;
        const std::string_view xw = nextWord(rest), yw = nextWord(rest);
        if (!parseReal(xw, e.x) || !parseReal(yw, e.y))
            return std::string(kind) + " needs two coordinates X Y";
        return "";
    };
    std::string err;
    if (kind == "press") {
        err = point(InputEvent::Kind::press);
    } else if (kind == "move") {
        err = point(InputEvent::Kind::move);
    } else if (kind == "release") {
        err = point(InputEvent::Kind::release);
    } else if (kind == "key") {
        const std::string_view dir = nextWord(rest);
        if (dir == "down")
            e.kind = InputEvent::Kind::keyDown;
        else if (dir == "up")
            e.kind = InputEvent::Kind::keyUp;
        else
            return "key needs 'down' or 'up', not " + quotedForMessage(dir);
        const std::string_view code = nextWord(rest);
        if (!parseWhole(code, e.value) || e.value < 0 || e.value > 255)
            return "key needs a key code from 0 to 255, not " + quotedForMessage(code);
    } else if (kind == "cancel") {
        e.kind = InputEvent::Kind::cancel;
    } else if (kind == "text" || kind == "paste" || kind == "answer") {
        e.kind = kind == "text"    ? InputEvent::Kind::text
                 : kind == "paste" ? InputEvent::Kind::paste
                                   : InputEvent::Kind::answer;
        const std::string_view words = trim(rest);
        // The words run to the end of the line with their inner blanks, so nothing is left for the
        // check for extra words below.
        rest = {};
        // An answer may be empty, which is how a script confirms a dialog with no text; typing or
        // pasting nothing is an error.
        if (words.empty() && e.kind != InputEvent::Kind::answer)
            return std::string(kind) + " needs the words to type";
        for (std::size_t i = 0; i < words.size(); ++i) {
            // Skips just the backslash; the next round adds the '#'. So "a\#b" becomes "a#b",
            // while a backslash before anything else is kept.
            if (words[i] == '\\' && i + 1 < words.size() && words[i + 1] == '#') continue;
            e.text += words[i];
        }
    } else if (kind == "wheel") {
        e.kind = InputEvent::Kind::wheel;
        const std::string_view n = nextWord(rest);
        if (!parseWhole(n, e.value))
            return "wheel needs a whole number of notches, not " + quotedForMessage(n);
    } else {
        return "unknown event " + quotedForMessage(kind) +
               " (expected press, move, release, key, text, wheel, paste, answer or cancel)";
    }
    if (!err.empty()) return err;
    const std::string_view extra = trim(rest);
    if (!extra.empty()) return "unexpected " + quotedForMessage(extra) + " at the end";
    return "";
}

}  // namespace

InputScript parseInputScript(std::string_view text) {
    InputScript script;
    // Editors on some systems start a UTF-8 file with a byte-order mark.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    int lineNo = 0;
    std::size_t pos = 0;
    // pos may equal the size: after a final newline, one more empty line is read and skipped.
    // Empty text likewise gives no events and no error.
    while (pos <= text.size()) {
        const std::size_t nl = text.find('\n', pos);
        const std::size_t end = nl == std::string_view::npos ? text.size() : nl;
        const std::string_view line = trim(stripComment(text.substr(pos, end - pos)));
        // Blank and comment lines count too, so the number in an error matches the line seen in an
        // editor.
        ++lineNo;
        if (!line.empty()) {
            InputEvent e;
            e.line = lineNo;
            if (std::string err = parseLine(line, e); !err.empty()) {
                // Drops the good events before the bad line, so a failed script is never played in
                // part.
                script.events.clear();
                script.error = InputScriptError{lineNo, std::move(err)};
                return script;
            }
            script.events.push_back(std::move(e));
        }
        if (nl == std::string_view::npos) break;
        pos = nl + 1;
    }
    // Lines may come in any frame order, but those of one frame must keep theirs: a press and a
    // release both at frame 5 would mean something else when swapped. ScriptFeed depends on the
    // sorting too, as it stops at the first event not yet due.
    std::stable_sort(script.events.begin(), script.events.end(),
                     [](const InputEvent& a, const InputEvent& b) { return a.frame < b.frame; });
    return script;
}

void applyInputEvent(const InputEvent& e, InputState& input, FakeTextDialog* dialog) {
    switch (e.kind) {
        case InputEvent::Kind::press:
            // The pointer is moved first so that the button goes down at the event's own position,
            // not at the last one.
            input.pointerMove(e.x, e.y);
            input.pointerDown();
            break;
        case InputEvent::Kind::move:
            input.pointerMove(e.x, e.y);
            break;
        case InputEvent::Kind::release:
            input.pointerMove(e.x, e.y);
            input.pointerUp();
            break;
        case InputEvent::Kind::keyDown:
            input.keyDown(e.value);
            break;
        case InputEvent::Kind::keyUp:
            input.keyUp(e.value);
            break;
        case InputEvent::Kind::text:
            input.typeText(e.text);
            break;
        case InputEvent::Kind::wheel:
            input.wheel(e.value);
            break;
        case InputEvent::Kind::paste:
            input.pasteText(e.text);
            break;
        case InputEvent::Kind::answer:
            // Without a dialog, answers and cancels are dropped.
            if (dialog) dialog->answerOpen(true, e.text);
            break;
        case InputEvent::Kind::cancel:
            if (dialog) dialog->answerOpen(false, {});
            break;
    }
}

}  // namespace tandrel
