#include "tandrel/posix/file_settings_store.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <ostream>
#include <string_view>
#include <system_error>
#include <thread>

namespace tandrel {

namespace {

namespace fs = std::filesystem;

// A writer that holds the lock longer than this (a stopped process) is not waited for: the
// save goes ahead unlocked rather than freeze the game.
constexpr auto kLongestLockWait = std::chrono::seconds(2);
constexpr auto kLockRetry = std::chrono::milliseconds(2);
// A temporary file whose writer cannot be told apart from a live process (its process id was
// given to another, or it was named by an earlier version) is stale once this old; none lives
// longer than a write.
constexpr auto kStaleTemporary = std::chrono::minutes(1);
// Temporary files are named NAME.tmp-PID-XXXXXX, after the process that writes them.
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

// The rename or link itself reaches the disk once the folder is flushed.
void flushFolder(const fs::path& folder) {
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

// The process that wrote a temporary file, from the part of its name after the infix; 0 for
// a name without one (an earlier version's).
pid_t writerOf(std::string_view rest) {
    const std::size_t dash = rest.find('-');
    if (dash == 0 || dash == std::string_view::npos) return 0;
    std::int64_t pid = 0;
    for (char ch : rest.substr(0, dash)) {
        if (ch < '0' || ch > '9') return 0;
        pid = pid * 10 + (ch - '0');
        if (pid > std::numeric_limits<pid_t>::max()) return 0;
    }
    return static_cast<pid_t>(pid);
}

bool isGone(pid_t pid) {
    return pid > 0 && pid != ::getpid() && ::kill(pid, 0) != 0 && errno == ESRCH;
}

// Removes temporary files that saves of `name` left behind when they died: at once when their
// writer is gone, else once stale. A save under way, locked or not, is a live process's, and
// its file is young.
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
        if (isGone(writerOf(std::string_view(file).substr(prefix.size())))) {
            ::unlink(it->path().c_str());
            continue;
        }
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
    FileId id;
    return read(p, id);
}

SettingsStore::Stored FileSettingsStore::read(const fs::path& p, FileId& id) {
    // Non-blocking, so that a pipe planted at the name cannot hold the game.
    const int fd = ::open(p.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {errno == ENOENT || errno == ENOTDIR ? Stored::State::missing
                                                    : Stored::State::unreadable,
                {}};
    Stored s{Stored::State::unreadable, {}};
    struct stat st {};
    if (::fstat(fd, &st) == 0) id = {st.st_dev, st.st_ino};
    if (S_ISREG(st.st_mode) && static_cast<std::uintmax_t>(st.st_size) <= kLargestText) {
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
    // O_NOFOLLOW: a link planted at the name is refused, never locked through (ELOOP, or
    // EMLINK on some systems).
    lockFd_ = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (lockFd_ < 0) {
        sayNoLock(errno == ELOOP || errno == EMLINK
                      ? lockPath.string() + " is a link"
                      : "cannot open " + lockPath.string() + ": " + std::strerror(errno));
        return;
    }
    const auto giveUp = std::chrono::steady_clock::now() + kLongestLockWait;
    while (!holdingLock_) {
        if (::flock(lockFd_, LOCK_EX | LOCK_NB) == 0) {
            holdingLock_ = true;
        } else if (errno != EWOULDBLOCK && errno != EINTR) {
            sayNoLock("cannot lock " + lockPath.string() + ": " + std::strerror(errno));
            return;
        } else if (std::chrono::steady_clock::now() >= giveUp) {
            sayNoLock("another writer has held " + lockPath.string() + " for over 2 s");
            return;
        } else {
            std::this_thread::sleep_for(kLockRetry);
        }
    }
}

void FileSettingsStore::unlockWriters() {
    if (lockFd_ >= 0) ::close(lockFd_);  // releases the lock
    lockFd_ = -1;
    holdingLock_ = false;
}

void FileSettingsStore::sayNoLock(const std::string& why) const {
    if (onNoLock) onNoLock("saving in " + folder_.string() + " without the writers' lock: " + why);
}

std::function<void(const std::string&)> FileSettingsStore::firstLineTo(std::ostream& err) {
    auto said = std::make_shared<bool>(false);
    return [&err, said](const std::string& line) {
        if (*said) return;
        *said = true;
        err << "tandrel: " << line << "\n";
    };
}

SettingsStore::Replaced FileSettingsStore::replace(const std::string& name, const std::string& text,
                                                   const Stored& base) {
    const fs::path target = pathOf(name);
    if (target.empty()) return Replaced::failed;
    removeStaleTemporaries(folder_, name);
    // mkstemp creates the file with O_CREAT | O_EXCL: it never opens an existing name, and so
    // never writes through a link. The process id in the name tells a later save whether the
    // writer is gone.
    std::string temp =
        (folder_ / (name + kTemporaryInfix + std::to_string(::getpid()) + "-XXXXXX")).string();
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return Replaced::failed;
    const bool written = writeAll(fd, text) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        ::unlink(temp.c_str());
        return Replaced::failed;
    }
    if (beforeReplacing) beforeReplacing();
    // Where there was no file, link makes one only if there still is none. It fails on a name
    // that is taken, or on a file system without links: then the exchange or the check decides.
    if (base.state == Stored::State::missing && ::link(temp.c_str(), target.c_str()) == 0) {
        ::unlink(temp.c_str());
        flushFolder(folder_);
        return Replaced::done;
    }
    const Replaced swapped = exchange(temp, target, base);
    if (swapped != Replaced::failed) return swapped;
    // No exchange here. A writer that did not wait for the lock may have saved since the merge
    // read the file; reading a large file takes a while, so it must still be the file read, up
    // to the rename.
    FileId seen, atRename;
    const Stored now = read(target, seen);
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0) atRename = {st.st_dev, st.st_ino};
    if (now.state != base.state || now.text != base.text || seen != atRename) {
        ::unlink(temp.c_str());
        return Replaced::changedMeanwhile;
    }
    if (std::rename(temp.c_str(), target.c_str()) != 0) {
        ::unlink(temp.c_str());
        return Replaced::failed;
    }
    flushFolder(folder_);
    return Replaced::done;
}

// Another writer may save at any moment up to the replacement. Exchanging the two names hands
// back the file replaced, whatever it was at that instant: if it is not the one merged, it is
// put back and the merge starts again, so no moment is left in which a save can be lost, and
// no check has to read the file first. failed: the file system cannot exchange (or there is
// no file), so the check and a rename.
SettingsStore::Replaced FileSettingsStore::exchange(const std::string& temp,
                                                    const std::filesystem::path& target,
                                                    const Stored& base) {
#ifdef RENAME_EXCHANGE
    if (::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) != 0)
        return Replaced::failed;
    FileId ignored;
    const Stored replaced = read(temp, ignored);
    const bool same = replaced.state == base.state && replaced.text == base.text;
    if (!same) ::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE);
    ::unlink(temp.c_str());
    flushFolder(folder_);
    return same ? Replaced::done : Replaced::changedMeanwhile;
#else
    (void)temp, (void)target, (void)base;
    return Replaced::failed;
#endif
}

bool FileSettingsStore::setAside(const std::string& name) {
    const fs::path p = pathOf(name);
    if (p.empty()) return false;
    const fs::path aside = folder_ / (name + kDamagedSuffix);
    return std::rename(p.c_str(), aside.c_str()) == 0 || errno == ENOENT;
}

}  // namespace tandrel
