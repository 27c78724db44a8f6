#pragma once
/// @file
/// The social network service (optional).

#include <string>
#include <utility>
#include <vector>

namespace tandrel {

/// Named texts in order: the fields of a Social::dialog.
using KeyValues = std::vector<std::pair<std::string, std::string>>;

/// The social network facility: sign-in with permissions, a status text, the feed dialog. An
/// optional service: World::social() is null without it.
class Social {
  public:
    virtual ~Social() = default;
    /// Readies the network; the game calls it before login().
    virtual void init() = 0;
    /// Starts a sign-in asking for these permissions; status() follows its progress.
    virtual void login(const std::vector<std::string>& permissions) = 0;
    /// "IDLE", "PROCESSING", "AUTHORISED", "DENIED", "FAILED" and the like.
    virtual std::string status() const = 0;
    /// Opens the network's dialog of this kind ("feed": a post) with its fields.
    virtual void dialog(const std::string& kind, const KeyValues& values) = 0;
};

}  // namespace tandrel
