#pragma once
/// @file
/// Misuse reports: a programming error at a public entry point of the runtime or the kit (a
/// handle of another world, a notification number out of range, a control without its base
/// picture) goes to one process-wide handler. The default handler writes a line to standard
/// error and, in the checking build of the libraries (NDEBUG not defined), aborts; a release
/// build goes on, and the call does what its documentation says it does with such input
/// (usually nothing). A game, a test or a tool may install its own handler to log, count or
/// stop.

namespace tandrel {

/// One report: what is wrong and where it was caught. The texts are string literals and live
/// as long as the program.
struct Misuse {
    const char* message;   ///< what is wrong, e.g. "a handle of another world"
    const char* file;      ///< the source file of the check
    int line;              ///< its line
    const char* function;  ///< the function that holds it
};

/// Receives every misuse report of the process, from any thread; when it returns, the call
/// that was misused goes on with its fallback.
using MisuseHandler = void (*)(const Misuse& misuse);

/// Installs a handler for the whole process (nullptr: the default one) and returns the one it
/// replaces. Safe to call from any thread.
MisuseHandler setMisuseHandler(MisuseHandler handler) noexcept;

/// The handler in place until another is set: writes `tandrel: misuse: <message> (<file>:<line>)`
/// to standard error, then aborts in the checking build. A release build writes each place's
/// report once, so a misuse repeated every frame does not flood the log.
void defaultMisuseHandler(const Misuse& misuse);

/// Hands a report to the current handler; TANDREL_MISUSE_CHECK calls it when its condition
/// fails. Kept out of line, so a check costs its condition alone.
[[gnu::cold, gnu::noinline]] void reportMisuse(const char* message, const char* file, int line,
                                               const char* function);

}  // namespace tandrel

/// Reports `message` (a string literal) as a misuse when `condition` is false. A statement; the
/// code after it handles the bad input as the call documents, for a handler that returns.
#define TANDREL_MISUSE_CHECK(condition, message)                              \
    do {                                                                      \
        if (!(condition)) [[unlikely]]                                        \
            ::tandrel::reportMisuse((message), __FILE__, __LINE__, __func__); \
    } while (false)
