#pragma once
// Opens web addresses in the user's browser with xdg-open, started directly with an argument
// vector (never through a shell, so nothing in an address is ever run as a command). Only
// http and https addresses are opened: anything else could name a local file or read as an
// option. Finished children are collected on the next call and at destruction.

#include <sys/types.h>

#include <string>
#include <vector>

#include "tandrel/runtime/browser.h"

namespace tandrel {

/// A Browser that opens web addresses with xdg-open.
class XdgBrowser : public Browser {
  public:
    /// Opens addresses with `program` (looked up in PATH), given the address as its one
    /// argument; tests name a program of their own.
    explicit XdgBrowser(std::string program = "xdg-open") : program_(std::move(program)) {}
    /// Collects the children that have finished; the others are left running.
    ~XdgBrowser() override;

    /// Starts the program on `url` when isWebAddress(url), and does nothing otherwise (nor
    /// when it cannot be started). It does not wait for the program.
    void openUrl(const std::string& url) override;
    /// Whether `url` is opened: longer than 8 bytes, starting "http://" or "https://" (in any
    /// case), without control characters.
    static bool isWebAddress(const std::string& url);
    /// The children started and not yet collected (for tests).
    std::size_t running();

  private:
    void reap();
    std::string program_;
    std::vector<pid_t> children_;
};

}  // namespace tandrel
