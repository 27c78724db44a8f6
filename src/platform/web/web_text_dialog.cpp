/*
 * Matches the page's answers with the game's requests. A request takes a new id and joins open_;
 * its answer removes it from there and queues a result in ready_, which poll hands out in the
 * order of answering. A second answer to the same id, or one to an unknown id, is dropped.
 */
#include "platform/web/web_text_dialog.h"

#include <cmath>
#include <cstdlib>

#include "platform/web/web_bridge.h"
#include "tandrel/runtime/settings_store.h"
#include "tandrel/runtime/text_lines.h"
#include "tandrel/runtime/utf8.h"

namespace tandrel {

bool parseWholeNumber(const std::string& text, double& out) {
    const char* begin = text.c_str();
    char* end = nullptr;
    const double v = std::strtod(begin, &end);
    // Nothing was read if end has not moved; the finite test turns away "nan", "inf" and overflows
    // such as 1e999.
    if (end == begin || !std::isfinite(v)) return false;
    while (*end == ' ' || *end == '\t') ++end;
    if (*end != '\0') return false;
    // out is written only on success; -2.7 gives -2.
    out = std::trunc(v);
    return true;
}

int WebTextDialog::requestText(const std::string& prompt, const std::string& initial) {
    const int id = nextId_++;
    open_.emplace_back(id, false);
    std::string shown = unescapeHashes(initial);
    // Cut after unescaping, so the limit applies to the text as shown.
    utf8Cut(shown, kLongestReply);
    tandrel_js_dialog_request(id, 0, prompt.c_str(), shown.c_str());
    return id;
}

int WebTextDialog::requestNumber(const std::string& prompt, double initial) {
    const int id = nextId_++;
    open_.emplace_back(id, true);
    tandrel_js_dialog_request(id, 1, prompt.c_str(), formatNumber(initial).c_str());
    return id;
}

void WebTextDialog::answer(int id, const char* text) {
    bool number = false, known = false;
    for (auto it = open_.begin(); it != open_.end(); ++it) {
        if (it->first == id) {
            number = it->second;
            known = true;
            open_.erase(it);
            break;
        }
    }
    if (!known) return;
    DialogResult r;
    r.id = id;
    r.confirmed = text != nullptr;
    r.text = text ? text : "";
    utf8Cut(r.text, kLongestReply);
    // A reply that is no number counts as not confirmed, though its text is still delivered.
    if (number && r.confirmed) r.confirmed = parseWholeNumber(r.text, r.number);
    ready_.push_back(std::move(r));
}

bool WebTextDialog::poll(DialogResult& result) {
    if (ready_.empty()) return false;
    result = std::move(ready_.front());
    ready_.pop_front();
    return true;
}

}  // namespace tandrel
