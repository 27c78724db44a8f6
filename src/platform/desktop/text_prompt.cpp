/*
 * Runs text and number prompts drawn on the game's own canvas. Requests wait in a queue, and the
 * front one alone is shown and edited by keys, typed text and presses. Confirming or cancelling
 * moves it to a second queue, from which poll hands out results one at a time. The input methods
 * return true while a prompt is open, even for input they ignore, so a caller can keep that input
 * from the game.
 */
#include "tandrel/desktop/text_prompt.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "tandrel/runtime/canvas.h"
#include "tandrel/runtime/keys.h"
#include "tandrel/runtime/settings_store.h"
#include "tandrel/runtime/text_lines.h"
#include "tandrel/runtime/utf8.h"

namespace tandrel {

namespace {

constexpr Color kPanel = 5255216;    // slate
constexpr Color kEdge = 10518656;    // lighter slate
constexpr Color kField = 16777215;   // white
constexpr Color kInk = 1052688;      // near black
constexpr Color kButton = 14120960;  // blue
constexpr Color kCancel = 8421504;   // grey

TextStyle style(int font, Color color, HAlign h, VAlign v) {
    TextStyle s;
    s.font = font;
    s.color = color;
    s.halign = h;
    s.valign = v;
    s.alpha = 1;
    return s;
}

}  // namespace

int TextPrompt::requestText(const std::string& prompt, const std::string& initial) {
    // The reply is edited with its hashes unescaped, and draw escapes them again for the canvas.
    return request(false, prompt, unescapeHashes(initial));
}

int TextPrompt::requestNumber(const std::string& prompt, double initial) {
    // The fraction is dropped towards zero, 7.9 to 7 and -7.9 to -7, because typing into a number
    // prompt allows whole numbers only.
    return request(true, prompt, formatNumber(std::trunc(initial)));
}

int TextPrompt::request(bool number, const std::string& prompt, std::string initial) {
    utf8Cut(initial, kLongest);  // whole characters: a cut by bytes left a broken one
    // The same id comes back in the result, which lets the caller match an answer to its request.
    const int id = nextId_++;
    queue_.push_back({id, number, prompt, std::move(initial)});
    return id;
}

bool TextPrompt::poll(DialogResult& result) {
    if (ready_.empty()) return false;
    result = std::move(ready_.front());
    ready_.pop_front();
    return true;
}

const std::string& TextPrompt::reply() const {
    // The static string gives the returned reference something lasting to point at when no request
    // is waiting.
    static const std::string none;
    return queue_.empty() ? none : queue_.front().reply;
}

// Needs a waiting request, which both callers check first. Cancelling also produces a result, with
// confirmed false and whatever had been typed.
void TextPrompt::answer(bool confirmed) {
    Request r = std::move(queue_.front());
    queue_.pop_front();
    DialogResult result;
    result.id = r.id;
    result.confirmed = confirmed;
    if (r.number) {
        // An empty reply or a lone minus sign reads as 0, and a number too long for the type stops
        // at its limit. The text is then written again from the number, so the two agree.
        result.number = static_cast<double>(std::strtoll(r.reply.c_str(), nullptr, 10));
        r.reply = formatNumber(result.number);
    } else {
        // A text reply also gets the number it starts with: "12 apples" gives 12, and "abc" gives
        // 0.
        result.number = std::atof(r.reply.c_str());
    }
    result.text = std::move(r.reply);
    ready_.push_back(std::move(result));
}

bool TextPrompt::keyDown(int code) {
    if (queue_.empty()) return false;
    // Backspace cuts at the start of the last UTF-8 character, so a letter of two bytes goes as a
    // whole.
    if (code == keys::enter)
        answer(true);
    else if (code == keys::escape)
        answer(false);
    else if (code == keys::backspace)
        if (std::string& reply = queue_.front().reply; !reply.empty())
            reply.resize(utf8Previous(reply, reply.size()));
    return true;
}

bool TextPrompt::typeText(std::string_view text) {
    if (queue_.empty()) return false;
    Request& r = queue_.front();
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t at = i;
        i = utf8Next(text, at);
        const std::string_view ch = text.substr(at, i - at);
        // The limit counts characters, not bytes. Reaching it drops the rest of the text, while a
        // control character is merely skipped.
        if (utf8Length(r.reply) >= kLongest) break;
        if (static_cast<unsigned char>(ch[0]) < 0x20) continue;
        if (r.number) {
            // A whole number: digits, and a minus sign in front.
            const bool digit = ch[0] >= '0' && ch[0] <= '9';
            if (!digit && !(ch[0] == '-' && r.reply.empty())) continue;
            // A lone zero gives way to the next digit, so typing 7 after "0" gives "7" and not
            // "07".
            if (r.reply == "0" && digit) r.reply.clear();
        }
        r.reply.append(ch);
    }
    return true;
}

bool TextPrompt::press(double x, double y, int w, int h) {
    if (queue_.empty()) return false;
    if (okButton(w, h).contains(x, y))
        answer(true);
    else if (cancelButton(w, h).contains(x, y))
        answer(false);
    return true;
}

// Centres the panel and narrows it in small windows: at 800 by 600 it is 420 wide with its corner
// at 190, 225, and at a width of 300 it is 280 wide.
Box TextPrompt::panel(int w, int h) {
    const double pw = std::min(420.0, w - 20.0), ph = 150;
    return {(w - pw) / 2, (h - ph) / 2, pw, ph};
}

// Both drawing and press use these button boxes, so what is shown and what reacts stay the same.
// At 800 by 600 OK spans 410 to 498 across and Cancel 506 to 594.
Box TextPrompt::okButton(int w, int h) {
    const Box p = panel(w, h);
    return {p.right() - 200, p.bottom() - 44, 88, 32};
}

Box TextPrompt::cancelButton(int w, int h) {
    const Box p = panel(w, h);
    return {p.right() - 104, p.bottom() - 44, 88, 32};
}

void TextPrompt::draw(Canvas& c, int w, int h) const {
    if (queue_.empty()) return;
    const Request& r = queue_.front();
    // The canvas keeps its alpha and blend between calls, so they are saved here and put back at
    // the end for whoever draws next.
    const double savedAlpha = c.alpha();
    const Blend savedBlend = c.blend();
    c.setBlend(Blend::normal);
    c.setAlpha(0.5);
    c.rect(0, 0, w, h, colors::black, false);
    c.setAlpha(1);

    const Box p = panel(w, h);
    c.roundRect(p.left, p.top, p.right(), p.bottom(), 10, 10, kPanel, kPanel, false);
    c.roundRect(p.left, p.top, p.right(), p.bottom(), 10, 10, kEdge, kEdge, true);
    c.text(p.left + 16, p.top + 14, r.prompt, style(0, colors::white, HAlign::left, VAlign::top));

    const Box field{p.left + 16, p.top + 52, p.width - 32, 30};
    c.rect(field.left, field.top, field.right(), field.bottom(), kField, false);
    // The bar marks the cursor and is added to the drawn copy only, never to the reply.
    const std::string shown = escapeHashes(r.reply) + "|";
    c.text(field.left + 6, field.top + field.height / 2, shown,
           style(0, kInk, HAlign::left, VAlign::middle));

    const Box ok = okButton(w, h), cancel = cancelButton(w, h);
    c.roundRect(ok.left, ok.top, ok.right(), ok.bottom(), 6, 6, kButton, kButton, false);
    c.roundRect(cancel.left, cancel.top, cancel.right(), cancel.bottom(), 6, 6, kCancel, kCancel,
                false);
    c.text(ok.left + ok.width / 2, ok.top + ok.height / 2, "OK",
           style(0, colors::white, HAlign::center, VAlign::middle));
    c.text(cancel.left + cancel.width / 2, cancel.top + cancel.height / 2, "Cancel",
           style(0, colors::white, HAlign::center, VAlign::middle));
    c.setAlpha(savedAlpha);
    c.setBlend(savedBlend);
}

}  // namespace tandrel
