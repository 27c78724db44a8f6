#pragma once
/// @file
/// The system information service.

namespace tandrel {

/// The operating system the game runs on; `browser` for a web page, whatever runs it. Not
/// `linux`: in the GNU dialect the compilers predefine it as a macro.
enum class OsKind { gnuLinux, windows, macos, android, ios, browser, other };

/// What the game may ask about the system it runs on.
class SystemInfo {
  public:
    virtual ~SystemInfo() = default;
    /// The operating system has sent the app to the background (window hidden, page hidden).
    virtual bool osPaused() const = 0;
    /// Whether the game runs in a web page.
    virtual bool inBrowser() const = 0;
    /// The operating system (OsKind::browser in a web page).
    virtual OsKind osKind() const = 0;
    /// Whether a network connection seems to be up; no promise that an address is reachable.
    virtual bool networkConnected() const = 0;
};

}  // namespace tandrel
