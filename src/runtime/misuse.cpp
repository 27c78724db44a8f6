#include "tandrel/runtime/misuse.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

namespace tandrel {

namespace {

// A programming-error hook belongs to the process, as the C library's does; the atomic lets
// a test or a tool swap it while other threads run worlds.
constinit std::atomic<MisuseHandler> handler{&defaultMisuseHandler};

#ifdef NDEBUG
// Places already reported by the default handler: a release build goes on, and a misuse in a
// frame's path would otherwise write the same line sixty times a second.
bool firstReportOf(const Misuse& m) {
    struct Place {
        const char* file;
        int line;
    };
    static std::mutex mutex;
    static std::vector<Place> seen;
    const std::lock_guard<std::mutex> lock(mutex);
    for (const Place& p : seen)
        if (p.line == m.line && std::strcmp(p.file, m.file) == 0) return false;
    seen.push_back({m.file, m.line});
    return true;
}
#endif

}  // namespace

MisuseHandler setMisuseHandler(MisuseHandler next) noexcept {
    return handler.exchange(next ? next : &defaultMisuseHandler);
}

void defaultMisuseHandler(const Misuse& m) {
#ifdef NDEBUG
    if (!firstReportOf(m)) return;
#endif
    std::fprintf(stderr, "tandrel: misuse: %s (%s:%d)\n", m.message, m.file, m.line);
    std::fflush(stderr);
#ifndef NDEBUG
    std::abort();
#endif
}

void reportMisuse(const char* message, const char* file, int line, const char* function) {
    handler.load()(Misuse{message, file, line, function});
}

}  // namespace tandrel
