#pragma once

namespace tandrel {

/// Not `linux`: in the GNU dialect the compilers predefine it as a macro.
enum class OsKind { gnuLinux, windows, macos, android, ios, browser, other };

class SystemInfo {
  public:
    virtual ~SystemInfo() = default;
    /// The operating system has sent the app to the background (window hidden, page hidden).
    virtual bool osPaused() const = 0;
    virtual bool inBrowser() const = 0;
    virtual OsKind osKind() const = 0;
    virtual bool networkConnected() const = 0;
};

}  // namespace tandrel
