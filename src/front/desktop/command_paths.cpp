/*
 * Vets a run's paths before it starts and writes its report at the end. Each check hands back an
 * empty optional when all is well, or a status and message; prepareCommandPaths stops at the first
 * failure and prints that one alone. The inputs are checked before the outputs, so a bad script
 * leaves no new screenshot folder behind. writeReport tests its own write again, since a path that
 * passed early can still fail later.
 */
#include "front/desktop/command_paths.h"

#include <filesystem>
#include <optional>
#include <ostream>
#include <system_error>

#include "tandrel/posix/text_file.h"

namespace tandrel {

namespace {

namespace fs = std::filesystem;

struct CommandFailure {
    int status = 2;
    std::string message;  // one line, without the "tandrel: " in front
};

CommandFailure failure(int status, std::string message) {
    return CommandFailure{status, std::move(message)};
}

std::optional<CommandFailure> checkSettingsFolder(const std::string& dir) {
    if (dir.empty()) return std::nullopt;
    std::error_code ec;
    const fs::file_status st = fs::status(dir, ec);
    // A missing folder passes: its error is excused here, and the test below sees a file that does
    // not exist. A path that runs through a plain file gives a different error and is refused.
    if (ec && ec != std::errc::no_such_file_or_directory)
        return failure(2, "cannot use the settings folder " + dir + ": " + ec.message());
    if (fs::exists(st) && !fs::is_directory(st))
        return failure(2, "the settings folder " + dir + " is not a folder");
    return std::nullopt;
}

std::optional<CommandFailure> readScript(const std::string& path, InputScript& script) {
    if (path.empty()) return std::nullopt;
    std::string text;
    switch (readTextFile(path, text, kMaxScriptBytes)) {
        case ReadResult::unreadable:
            return failure(2, "cannot read the input script " + path);
        case ReadResult::tooLarge:
            return failure(2, "the input script " + path + " is larger than " +
                                  std::to_string(kMaxScriptBytes >> 20) + " MB");
        case ReadResult::ok:
            break;
    }
    // The caller's script is overwritten even when parsing fails; with an empty path it stays
    // untouched.
    script = parseInputScript(text);
    if (script.error)
        return failure(
            2, path + ":" + std::to_string(script.error->line) + ": " + script.error->message);
    return std::nullopt;
}

std::optional<CommandFailure> checkOutputs(const CommandOptions& o) {
    for (const std::string* file : {&o.reportFile, &o.screenshotFile}) {
        // Comparing addresses limits the "-" exception to the report; a screenshot named "-" is
        // tested as an ordinary file.
        if (file == &o.reportFile && *file == CommandOptions::kStandardOutput) continue;
        if (!file->empty() && !canWriteFile(*file)) return failure(1, "cannot write " + *file);
    }
    if (!o.screenshotsDir.empty()) {
        std::error_code ec;
        fs::create_directories(o.screenshotsDir, ec);
        // This test decides, not the error from the creation, so a folder that already exists
        // passes.
        if (!fs::is_directory(o.screenshotsDir, ec))
            return failure(1, "cannot make the screenshot folder " + o.screenshotsDir);
    }
    return std::nullopt;
}

}  // namespace

int prepareCommandPaths(const CommandOptions& o, InputScript& script, std::ostream& err) {
    std::optional<CommandFailure> f = checkSettingsFolder(o.settingsDir);
    if (!f) f = readScript(o.inputFile, script);
    if (!f) f = checkOutputs(o);
    if (!f) return 0;
    err << "tandrel: " << f->message << "\n";
    return f->status;
}

int writeReport(const CommandOptions& o, const std::string& json, std::ostream& out,
                std::ostream& err) {
    if (o.reportFile == CommandOptions::kStandardOutput) {
        out << json;
        // Buffered bytes may fail only once they are pushed out, so the flush must come before the
        // stream's state is tested.
        out.flush();
        if (out) return 0;
        err << "tandrel: cannot write the report to standard output\n";
        return 1;
    }
    if (writeTextFile(o.reportFile, json)) return 0;
    err << "tandrel: cannot write " << o.reportFile << "\n";
    return 1;
}

}  // namespace tandrel
