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

class TextPrompt : public TextDialog {
  public:
    static constexpr std::size_t kLongest = kLongestReply;

    int requestText(const std::string& prompt, const std::string& initial) override;
    int requestNumber(const std::string& prompt, double initial) override;
    bool poll(DialogResult& result) override;

    bool showing() const { return !queue_.empty(); }
    const std::string& reply() const;
    /// Input while showing; each returns whether it was taken.
    bool keyDown(int code);
    bool typeText(std::string_view utf8);
    bool press(double x, double y, int roomWidth, int roomHeight);
    void draw(Canvas& canvas, int roomWidth, int roomHeight) const;

    /// Where the parts sit in a room of this size.
    static Box panel(int roomWidth, int roomHeight);
    static Box okButton(int roomWidth, int roomHeight);
    static Box cancelButton(int roomWidth, int roomHeight);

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
