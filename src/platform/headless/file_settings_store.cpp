#include "platform/headless/file_settings_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <system_error>

namespace tandrel {

namespace {
// A settings file is a few hundred bytes; anything this large is not one and reads as damaged.
constexpr std::uintmax_t kLargestFile = 1 << 20;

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
}  // namespace

FileSettingsStore::FileSettingsStore(std::filesystem::path folder) : folder_(std::move(folder)) {}

std::filesystem::path FileSettingsStore::pathOf(const std::string& name) const {
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos ||
        name.find('\0') != std::string::npos)
        return {};
    return folder_ / name;
}

std::filesystem::path FileSettingsStore::temporaryPathOf(const std::string& name) const {
    const std::filesystem::path p = pathOf(name);
    return p.empty() ? p : folder_ / (name + ".tmp");
}

std::optional<std::string> FileSettingsStore::load(const std::string& name) {
    const std::filesystem::path p = pathOf(name);
    if (p.empty()) return std::nullopt;
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(p, ec);
    if (ec) return std::nullopt;
    // Too large to be ours: reads as no file, and stays as it is until the game saves.
    if (size > kLargestFile) return std::nullopt;
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return text;
}

void FileSettingsStore::save(const std::string& name, const std::string& text) {
    const std::filesystem::path target = pathOf(name);
    if (target.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    const std::filesystem::path temp = temporaryPathOf(name);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return;
    const bool written = writeAll(fd, text) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || std::rename(temp.c_str(), target.c_str()) != 0) {
        std::remove(temp.c_str());
        return;
    }
    // The rename itself reaches the disk once the folder is flushed.
    const int dir = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

}  // namespace tandrel
