#pragma once

#include <string>

namespace tandrel {

// The answer to a text-input request, delivered to every instance.
struct DialogResult {
    int id = -1;
    bool confirmed = false;
    std::string text;
    double number = 0;
};

// Asks the player for a text or a whole number without stopping the game: a request returns
// its id at once, the answer comes later through poll().
class TextDialog {
  public:
    virtual ~TextDialog() = default;
    virtual int requestText(const std::string& prompt, const std::string& initial) = 0;
    virtual int requestNumber(const std::string& prompt, double initial) = 0;
    // The next answer, if one is ready; the world delivers each in the frame it arrives.
    virtual bool poll(DialogResult& result) = 0;
};

}  // namespace tandrel
