#pragma once
// The desktop's text-input dialog: a prompt drawn over the game in the window. Requests queue
// and show one at a time; while one shows, the keyboard and presses go to it (the front end
// sees to that) and the game goes on running. Enter or OK confirms, Escape or Cancel cancels;
// the answer reaches every instance through poll() in the next frame. Plain C++: it draws on
// any Canvas and takes the game's key codes.

#include <deque>
#include <string>
#include <string_view>

#include "tandrel/runtime/text_dialog.h"
#include "tandrel/runtime/types.h"

namespace tandrel {

class Canvas;

/// The desktop's TextDialog: a prompt drawn over the game, answered with the keyboard or the
/// pointer.
class TextPrompt : public TextDialog {
  public:
    /// The most characters a reply holds; a longer default is cut to this many.
    static constexpr std::size_t kLongest = kLongestReply;

    /// Queues a text request; its default is `initial` as the text rule shows it, each "\#"
    /// as "#".
    int requestText(const std::string& prompt, const std::string& initial) override;
    /// Queues a whole-number request; its default is `initial` without its fraction. The reply
    /// takes digits and a leading minus, and its number is the whole number typed.
    int requestNumber(const std::string& prompt, double initial) override;
    /// The next answer confirmed or cancelled, oldest first, each once.
    bool poll(DialogResult& result) override;

    /// Whether a request shows (the oldest still open).
    bool showing() const { return !queue_.empty(); }
    /// The reply typed so far to the request showing; "" with none.
    const std::string& reply() const;
    /// @name Input
    ///@{

    /// Input for the request showing: true when one shows, which takes all of it. Enter
    /// confirms, Escape cancels and Backspace deletes a character; other keys do nothing, and a
    /// press answers only on OK or Cancel. Typed control characters are dropped.
    bool keyDown(int code);
    bool typeText(std::string_view utf8);
    bool press(double x, double y, int roomWidth, int roomHeight);
    ///@}
    /// Draws the request showing over a room of this size (nothing with none), leaving the
    /// canvas's opacity and blending as they were.
    void draw(Canvas& canvas, int roomWidth, int roomHeight) const;

    /// @name Layout
    ///@{

    /// Where the parts sit in a room of this size, in room pixels.
    static Box panel(int roomWidth, int roomHeight);
    static Box okButton(int roomWidth, int roomHeight);
    static Box cancelButton(int roomWidth, int roomHeight);
    ///@}

  private:
    struct Request {
        int id;
        bool number;
        std::string prompt;
        std::string reply;
    };
    int request(bool number, const std::string& prompt, std::string initial);
    void answer(bool confirmed);

    std::deque<Request> queue_;
    std::deque<DialogResult> ready_;
    int nextId_ = 1;
};

}  // namespace tandrel
