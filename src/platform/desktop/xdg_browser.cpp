/*
 * Opens web addresses by starting a separate program, without waiting for it. The process ids are
 * kept, and ended children are collected at the next open, count or destruction.
 */
#include "tandrel/desktop/xdg_browser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>

extern char** environ;

namespace tandrel {

XdgBrowser::~XdgBrowser() {
    reap();
}

bool XdgBrowser::isWebAddress(const std::string& url) {
    std::string head = url.substr(0, 8);
    std::transform(head.begin(), head.end(), head.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const bool web = head.rfind("http://", 0) == 0 || head.rfind("https://", 0) == 0;
    const bool clean =
        std::none_of(url.begin(), url.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; });
    return web && clean && url.size() > 8;
}

void XdgBrowser::openUrl(const std::string& url) {
    reap();
    if (!isWebAddress(url)) return;
    std::string program = program_, address = url;
    // The address is a single argument and no shell reads it. The copies exist because argv needs
    // writable strings.
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) == 0)
        children_.push_back(pid);
}

void XdgBrowser::reap() {
    // waitpid gives 0 while the child still runs; its id or an error removes the entry.
    std::erase_if(children_, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

std::size_t XdgBrowser::running() {
    reap();
    return children_.size();
}

}  // namespace tandrel
