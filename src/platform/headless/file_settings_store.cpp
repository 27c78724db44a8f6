#include "platform/headless/file_settings_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <system_error>
#include <thread>

namespace tandrel {

namespace {

namespace fs = std::filesystem;

// A writer that holds the lock longer than this (a stopped process) is not waited for: the
// save goes ahead unlocked rather than freeze the game.
constexpr auto kLongestLockWait = std::chrono::seconds(2);
constexpr auto kLockRetry = std::chrono::milliseconds(2);
// A temporary file this old was left by a save that died; none lives longer than a write.
constexpr auto kStaleTemporary = std::chrono::minutes(1);
constexpr char kTemporaryInfix[] = ".tmp-";

bool writeAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Removes temporary files that saves of `name` left behind when they died.
void removeStaleTemporaries(const fs::path& folder, const std::string& name) {
    const std::string prefix = name + kTemporaryInfix;
    std::error_code ec;
    const auto now = fs::file_time_type::clock::now();
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string file = it->path().filename().string();
        // The one fixed name earlier versions wrote goes whatever its age.
        if (file == name + ".tmp") {
            ::unlink(it->path().c_str());
            continue;
        }
        if (file.compare(0, prefix.size(), prefix) != 0) continue;
        std::error_code timeError;
        const auto written = it->symlink_status(timeError).type() == fs::file_type::symlink
                                 ? fs::file_time_type::min()
                                 : fs::last_write_time(it->path(), timeError);
        if (timeError || now - written > kStaleTemporary) ::unlink(it->path().c_str());
    }
}

}  // namespace

FileSettingsStore::FileSettingsStore(fs::path folder) : folder_(std::move(folder)) {}

FileSettingsStore::~FileSettingsStore() {
    unlockWriters();
}

fs::path FileSettingsStore::pathOf(const std::string& name) const {
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos ||
        name.find('\0') != std::string::npos)
        return {};
    return folder_ / name;
}

SettingsStore::Stored FileSettingsStore::load(const std::string& name) {
    const fs::path p = pathOf(name);
    if (p.empty()) return {};
    // Non-blocking, so that a pipe planted at the name cannot hold the game.
    const int fd = ::open(p.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {errno == ENOENT || errno == ENOTDIR ? Stored::State::missing
                                                    : Stored::State::unreadable,
                {}};
    Stored s{Stored::State::unreadable, {}};
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
        static_cast<std::uintmax_t>(st.st_size) <= kLargestText) {
        s.text.reserve(static_cast<std::size_t>(st.st_size));
        char chunk[1 << 16];
        // A file that grows past the cap while being read is cut off one chunk past it.
        while (s.text.size() <= kLargestText) {
            const ssize_t n = ::read(fd, chunk, sizeof chunk);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                if (n == 0) s.state = Stored::State::text;
                break;
            }
            s.text.append(chunk, static_cast<std::size_t>(n));
        }
    }
    ::close(fd);
    if (s.state != Stored::State::text) s.text.clear();
    return s;
}

void FileSettingsStore::lockWriters(const std::string& name) {
    unlockWriters();
    if (pathOf(name).empty()) return;
    std::error_code ec;
    fs::create_directories(folder_, ec);
    const fs::path lockPath = folder_ / (name + ".lock");
    lockFd_ = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    const auto giveUp = std::chrono::steady_clock::now() + kLongestLockWait;
    while (lockFd_ >= 0 && ::flock(lockFd_, LOCK_EX | LOCK_NB) != 0 &&
           (errno == EWOULDBLOCK || errno == EINTR) && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(kLockRetry);
}

void FileSettingsStore::unlockWriters() {
    if (lockFd_ >= 0) ::close(lockFd_);  // releases the lock
    lockFd_ = -1;
}

void FileSettingsStore::replace(const std::string& name, const std::string& text) {
    const fs::path target = pathOf(name);
    if (target.empty()) return;
    removeStaleTemporaries(folder_, name);
    // mkstemp creates the file with O_CREAT | O_EXCL: it never opens an existing name, and so
    // never writes through a link.
    std::string temp = (folder_ / (name + kTemporaryInfix + "XXXXXX")).string();
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return;
    const bool written = writeAll(fd, text) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || std::rename(temp.c_str(), target.c_str()) != 0) {
        ::unlink(temp.c_str());
        return;
    }
    // The rename itself reaches the disk once the folder is flushed.
    const int dir = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

bool FileSettingsStore::setAside(const std::string& name) {
    const fs::path p = pathOf(name);
    if (p.empty()) return false;
    const fs::path aside = folder_ / (name + kDamagedSuffix);
    return std::rename(p.c_str(), aside.c_str()) == 0 || errno == ENOENT;
}

}  // namespace tandrel
