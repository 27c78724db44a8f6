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

class XdgBrowser : public Browser {
  public:
    explicit XdgBrowser(std::string program = "xdg-open") : program_(std::move(program)) {}
    ~XdgBrowser() override;

    void openUrl(const std::string& url) override;
    static bool isWebAddress(const std::string& url);
    /// The children started and not yet collected (for tests).
    std::size_t running();

  private:
    void reap();
    std::string program_;
    std::vector<pid_t> children_;
};

}  // namespace tandrel
