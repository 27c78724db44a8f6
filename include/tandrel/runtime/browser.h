#pragma once
/// @file
/// The web browser service and the encoding of addresses it opens.

#include <string>
#include <string_view>

namespace tandrel {

/// Opens web addresses in the player's browser: a service of Services, kept by the front end.
class Browser {
  public:
    virtual ~Browser() = default;
    /// Opens `url` without waiting for the browser; an address the platform will not open is
    /// dropped without a word.
    virtual void openUrl(const std::string& url) = 0;
};

/// Percent-encodes a query value (RFC 3986 unreserved characters stay as they are).
std::string urlEncode(std::string_view value);

}  // namespace tandrel
