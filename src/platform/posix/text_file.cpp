/*
 * Reads and writes whole text files and tests whether a path can be written, reporting failure
 * through return values. Reading goes through a POSIX descriptor in chunks, writing through a
 * stream that replaces the old contents. The functions share no state.
 */
#include "tandrel/posix/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

namespace tandrel {

ReadResult readTextFile(const std::string& path, std::string& text, std::size_t limit) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return ReadResult::unreadable;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        ::close(fd);
        return ReadResult::unreadable;
    }
    // The early returns above leave the caller's text as it was; from here on a failure leaves it
    // empty.
    text.clear();
    char buf[1 << 16];
    ReadResult result = ReadResult::ok;
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            result = ReadResult::unreadable;
            break;
        }
        if (n == 0) break;
        // Tested before appending, so text never grows past limit; a file of exactly limit bytes
        // still succeeds.
        if (text.size() + static_cast<std::size_t>(n) > limit) {
            result = ReadResult::tooLarge;
            break;
        }
        text.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    if (result != ReadResult::ok) text.clear();
    return result;
}

bool writeTextFile(const std::string& path, const std::string& text) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    if (!f) return false;
    f << text;
    // Closing flushes the stream's buffer, so a write error may show only now; hence fail() is
    // asked afterwards.
    f.close();
    return !f.fail();
}

bool canWriteFile(const std::string& path) {
    struct stat st {};
    const bool existed = ::stat(path.c_str(), &st) == 0;
    if (existed && S_ISDIR(st.st_mode)) return false;
    const int fd =
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    ::close(fd);
    // A file that only this probe created is removed again.
    if (!existed) ::unlink(path.c_str());
    return true;
}

}  // namespace tandrel
