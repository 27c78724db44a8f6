#pragma once

#include <cstddef>
#include <string>

namespace tandrel {

/// The most characters a text-input dialog shows of its default and takes of a reply, on every
/// platform: a prompt is a single line, and this is more than any of the kit's boxes shows.
inline constexpr std::size_t kLongestReply = 200;

/// The answer to a text-input request, delivered to every instance.
struct DialogResult {
    int id = -1;
    bool confirmed = false;
    std::string text;
    double number = 0;
};

/// Asks the player for a text or a whole number without stopping the game: a request returns
/// its id at once, the answer comes later through poll().
class TextDialog {
  public:
    virtual ~TextDialog() = default;
    virtual int requestText(const std::string& prompt, const std::string& initial) = 0;
    virtual int requestNumber(const std::string& prompt, double initial) = 0;
    /// The next answer, if one is ready; the world delivers each in the frame it arrives.
    virtual bool poll(DialogResult& result) = 0;
};

}  // namespace tandrel
