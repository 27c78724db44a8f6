/*
 * Puts the JSON together as text, with jsonQuote for the room name and a ReportWriter for the
 * globals and for each instance, so that types decide their own fields.
 */
#include "app/world_report.h"

#include "shell/globals.h"
#include "tandrel/runtime/report_writer.h"
#include "tandrel/runtime/world.h"

namespace tandrel {

std::string worldReportJson(World& world, const std::string& extraMembers) {
    std::string out = "{\n";
    out += "  \"frames\": " + std::to_string(world.frameCount()) + ",\n";
    out += "  \"seed\": " + std::to_string(world.random().seed()) + ",\n";
    out += "  \"room\": " + jsonQuote(world.roomName()) + ",\n";
    // The comma is added here, so the caller's members must not end with one.
    if (!extraMembers.empty()) out += "  " + extraMembers + ",\n";
    ReportWriter g;
    globals(world).report(g);
    out += "  \"globals\": {" + g.jsonMembers() + "},\n";
    out += "  \"instances\": [";
    bool first = true;
    for (const Instance* inst : world.instances()) {
        if (!inst->alive()) continue;
        ReportWriter w;
        inst->report(w);
        // The separator goes before each object, so skipped instances leave no stray comma; with
        // none alive the list closes as "[]".
        out += first ? "\n" : ",\n";
        out += "    {" + w.jsonMembers() + "}";
        first = false;
    }
    out += first ? "]\n}\n" : "\n  ]\n}\n";
    return out;
}

}  // namespace tandrel
