#pragma once
// The text-input dialog as the browser's prompt(). The page shows a request after the frame
// that made it, outside the game's code, and the answer reaches the game in the next frame.
// The default shown and the answer taken are cut to kLongestReply characters, as the
// desktop's prompt cuts them.

#include <deque>

#include "tandrel/runtime/text_dialog.h"

namespace tandrel {

class WebTextDialog : public TextDialog {
  public:
    int requestText(const std::string& prompt, const std::string& initial) override;
    int requestNumber(const std::string& prompt, double initial) override;
    bool poll(DialogResult& result) override;

    // From the page: what the player answered; null text means cancelled.
    void answer(int id, const char* text);

  private:
    std::deque<DialogResult> ready_;
    std::deque<std::pair<int, bool>> open_;  // request id, asks for a number
    int nextId_ = 1;
};

// A whole number typed by the player: surrounding spaces allowed, a fraction dropped toward
// zero. False for anything else, which the dialog reports as not confirmed.
bool parseWholeNumber(const std::string& text, double& out);

}  // namespace tandrel
