#pragma once

#include <string>
#include <string_view>

namespace tandrel {

class Browser {
  public:
    virtual ~Browser() = default;
    virtual void openUrl(const std::string& url) = 0;
};

/// Percent-encodes a query value (RFC 3986 unreserved characters stay as they are).
std::string urlEncode(std::string_view value);

}  // namespace tandrel
