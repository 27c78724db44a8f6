/*
 * Answers the OS kind from compile-time macros and the network state from the system's interface
 * list, read afresh on each call.
 */
#include "tandrel/desktop/desktop_system.h"

#include <ifaddrs.h>
#include <net/if.h>

namespace tandrel {

OsKind DesktopSystem::osKind() const {
#if defined(__linux__)
    return OsKind::gnuLinux;
#elif defined(_WIN32)
    return OsKind::windows;
#elif defined(__APPLE__)
    return OsKind::macos;
#else
    return OsKind::other;
#endif
}

bool DesktopSystem::networkConnected() const {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool up = false;
    for (const ifaddrs* i = list; i && !up; i = i->ifa_next) {
        const unsigned flags = i->ifa_flags;
        // Loopback is up even offline, so it is skipped; the first other running interface ends
        // the loop.
        up = i->ifa_addr && (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
    }
    freeifaddrs(list);
    return up;
}

}  // namespace tandrel
