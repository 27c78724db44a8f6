#pragma once
/// @file
/// The text-input dialog service and its answers.

#include <cstddef>
#include <string>

namespace tandrel {

/// The most characters a text-input dialog shows of its default and takes of a reply, on every
/// platform: a prompt is a single line, and this is more than any of the kit's boxes shows.
inline constexpr std::size_t kLongestReply = 200;

/// The answer to a text-input request, delivered to every instance (Instance::onDialogResult).
struct DialogResult {
    int id = -1;             ///< the id the request returned
    bool confirmed = false;  ///< false when the player cancelled
    std::string text;        ///< the reply as entered
    double number = 0;       ///< the reply read as a number (a whole one for requestNumber)
};

/// Asks the player for a text or a whole number without stopping the game: a request returns
/// its id at once, the answer comes later through poll().
class TextDialog {
  public:
    virtual ~TextDialog() = default;
    /// Asks for a text, `initial` filled in; returns the request's id.
    virtual int requestText(const std::string& prompt, const std::string& initial) = 0;
    /// Asks for a whole number, `initial` (its whole part) filled in; returns the request's id.
    virtual int requestNumber(const std::string& prompt, double initial) = 0;
    /// The next answer, if one is ready; the world delivers each in the frame it arrives.
    virtual bool poll(DialogResult& result) = 0;
};

}  // namespace tandrel
