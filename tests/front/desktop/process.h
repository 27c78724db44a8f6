#pragma once
// Runs programs for the tests that drive the real tandrel command: an argument vector, never a
// shell, with the output kept in files and a time limit.

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace tandrel::testing_process {

// A started program; one still running when this goes (a test that stopped early) is killed.
struct Child {
    pid_t pid = -1;
    std::string outPath, errPath;

    Child() = default;
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    Child(Child&& o) noexcept
        : pid(o.pid), outPath(std::move(o.outPath)), errPath(std::move(o.errPath)) {
        o.pid = -1;
    }
    Child& operator=(Child&& o) noexcept {
        std::swap(pid, o.pid);
        std::swap(outPath, o.outPath);
        std::swap(errPath, o.errPath);
        return *this;
    }
    ~Child() {
        if (pid <= 0) return;
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
};

struct Result {
    int status = -1;  // exit status, or -1 when killed or timed out
    std::string out, err;
};

inline std::string readAll(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Starts argv[0] (searched in PATH) with extra "NAME=value" environment entries.
inline Child start(const std::vector<std::string>& argv, const std::string& logStem,
                   const std::vector<std::string>& env = {}) {
    Child c;
    c.outPath = logStem + ".out";
    c.errPath = logStem + ".err";
    const pid_t pid = fork();
    if (pid == 0) {
        const int out = open(c.outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = open(c.errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int in = open("/dev/null", O_RDONLY);
        dup2(in, 0);
        dup2(out, 1);
        dup2(err, 2);
        for (const std::string& e : env) putenv(const_cast<char*>(e.c_str()));
        std::vector<char*> args;
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execvp(args[0], args.data());
        _exit(127);
    }
    c.pid = pid;
    return c;
}

// Waits up to `limit` for the child; kills it when it runs over.
inline Result finish(Child& c, std::chrono::milliseconds limit) {
    Result r;
    const auto until = std::chrono::steady_clock::now() + limit;
    int status = 0;
    for (;;) {
        const pid_t done = waitpid(c.pid, &status, WNOHANG);
        if (done == c.pid) break;
        if (std::chrono::steady_clock::now() > until) {
            kill(c.pid, SIGKILL);
            waitpid(c.pid, &status, 0);
            status = -1;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    c.pid = -1;
    if (status != -1 && WIFEXITED(status)) r.status = WEXITSTATUS(status);
    r.out = readAll(c.outPath);
    r.err = readAll(c.errPath);
    return r;
}

inline Result run(const std::vector<std::string>& argv, const std::string& logStem,
                  std::chrono::milliseconds limit = std::chrono::seconds(60),
                  const std::vector<std::string>& env = {}) {
    Child c = start(argv, logStem, env);
    return finish(c, limit);
}

}  // namespace tandrel::testing_process
