#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tandrel {

using KeyValues = std::vector<std::pair<std::string, std::string>>;

/// The social network facility: sign-in with permissions, a status text, the feed dialog.
class Social {
  public:
    virtual ~Social() = default;
    virtual void init() = 0;
    virtual void login(const std::vector<std::string>& permissions) = 0;
    /// "IDLE", "PROCESSING", "AUTHORISED", "FAILED" and the like.
    virtual std::string status() const = 0;
    virtual void dialog(const std::string& kind, const KeyValues& values) = 0;
};

}  // namespace tandrel
