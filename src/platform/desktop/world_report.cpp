/*
 * Builds the run's JSON report piece by piece as text, and reads and writes whole files in binary
 * mode so that line ends are not converted.
 */
#include "platform/desktop/world_report.h"

#include <fstream>
#include <iterator>

#include "app/globals.h"
#include "runtime/report_writer.h"
#include "runtime/world.h"

namespace tandrel {

std::string worldReportJson(World& world, std::uint64_t seed) {
    std::string out = "{\n";
    out += "  \"frames\": " + std::to_string(world.frameCount()) + ",\n";
    out += "  \"seed\": " + std::to_string(seed) + ",\n";
    out += "  \"room\": " + jsonQuote(world.roomName()) + ",\n";
    ReportWriter g;
    globals(world).report(g);
    out += "  \"globals\": {" + g.jsonMembers() + "},\n";
    out += "  \"instances\": [";
    bool first = true;
    for (const Instance* inst : world.instances()) {
        // Instances that are no longer alive can still be in the list. Skipping them before the
        // comma is written leaves no stray comma.
        if (!inst->alive()) continue;
        ReportWriter w;
        inst->report(w);
        out += first ? "\n" : ",\n";
        out += "    {" + w.jsonMembers() + "}";
        first = false;
    }
    // If nothing was written, first is still true and the array closes at once as [].
    out += first ? "]\n}\n" : "\n  ]\n}\n";
    return out;
}

bool writeTextFile(const std::string& path, const std::string& text) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    if (!f) return false;
    f << text;
    // Closing flushes the buffered text, so a full disk may show only now; the state is therefore
    // tested afterwards.
    f.close();
    return !f.fail();
}

bool readTextFile(const std::string& path, std::string& text) {
    std::ifstream f(path, std::ios::binary);
    if (!f) return false;
    text.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    return !f.bad();
}

}  // namespace tandrel
