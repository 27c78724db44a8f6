/*
 * Turns SDL key codes into the game's key numbers, by offset for runs of neighbouring keys and
 * through a switch for the rest. The left and right modifier keys share a number, as do the two
 * Enter keys, so the game cannot tell them apart. No state is kept between calls.
 */
#include "platform/desktop/key_map.h"

#include "tandrel/runtime/keys.h"

namespace tandrel {

int gameKeyCode(SDL_Keycode key) {
    // SDL numbers letters by their lower-case characters, the game by the upper-case ones. SDLK_c
    // is 2 past SDLK_a, so it gives 'A' + 2, which is 'C'.
    if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
    // The offset relies on SDL numbering F1 to F12 without gaps: F5 is 4 past F1 and gives 116.
    if (key >= SDLK_F1 && key <= SDLK_F12) return 112 + (key - SDLK_F1);
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return 97 + (key - SDLK_KP_1);
    switch (key) {
        case SDLK_BACKSPACE:
            return keys::backspace;
        case SDLK_TAB:
            return keys::tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return keys::enter;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
            return keys::shift;
        case SDLK_LCTRL:
        case SDLK_RCTRL:
            return keys::control;
        case SDLK_LALT:
        case SDLK_RALT:
            return keys::alt;
        case SDLK_PAUSE:
            return 19;
        case SDLK_CAPSLOCK:
            return 20;
        case SDLK_ESCAPE:
            return keys::escape;
        case SDLK_SPACE:
            return keys::space;
        case SDLK_PAGEUP:
            return keys::pageUp;
        case SDLK_PAGEDOWN:
            return keys::pageDown;
        case SDLK_END:
            return keys::end;
        case SDLK_HOME:
            return keys::home;
        case SDLK_LEFT:
            return keys::left;
        case SDLK_UP:
            return keys::up;
        case SDLK_RIGHT:
            return keys::right;
        case SDLK_DOWN:
            return keys::down;
        case SDLK_INSERT:
            return keys::insert;
        case SDLK_DELETE:
            return keys::del;
        // SDL puts keypad 0 after keypad 9, while the game has it just before keypad 1, so the
        // offset used for 1 to 9 cannot cover it.
        case SDLK_KP_0:
            return 96;
        case SDLK_KP_MULTIPLY:
            return 106;
        case SDLK_KP_PLUS:
            return 107;
        case SDLK_KP_MINUS:
            return 109;
        case SDLK_KP_PERIOD:
            return 110;
        case SDLK_KP_DIVIDE:
            return 111;
        // SDL key codes follow the keyboard layout, so punctuation is matched by the character on
        // the key and not by the key's position.
        case SDLK_SEMICOLON:
            return 186;
        case SDLK_EQUALS:
            return 187;
        case SDLK_COMMA:
            return 188;
        case SDLK_MINUS:
            return 189;
        case SDLK_PERIOD:
            return 190;
        case SDLK_SLASH:
            return 191;
        case SDLK_BACKQUOTE:
            return 192;
        case SDLK_LEFTBRACKET:
            return 219;
        case SDLK_BACKSLASH:
            return 220;
        case SDLK_RIGHTBRACKET:
            return 221;
        case SDLK_QUOTE:
            return 222;
        default:
            return -1;
    }
}

}  // namespace tandrel
