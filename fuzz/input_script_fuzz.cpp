// The input-script parser: any bytes give events or one error naming a line of the script,
// in a message that shows no control byte and stays short; the events, fed to an input state
// frame by frame, keep it within its limits.

#include <algorithm>

#include "fuzz_check.h"
#include "tandrel/headless/input_script.h"
#include "tandrel/runtime/input_state.h"

using namespace tandrel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::asText(data, size);
    const InputScript script = parseInputScript(text);
    if (script.error) {
        const auto lines = std::count(text.begin(), text.end(), '\n') + 1;
        FUZZ_CHECK(script.events.empty());
        FUZZ_CHECK(script.error->line >= 1 && script.error->line <= lines);
        FUZZ_CHECK(fuzz::printable(script.error->message));
        FUZZ_CHECK(script.error->message.size() < 400);
        return 0;
    }
    InputState input;
    std::int64_t frame = 0;
    for (const InputEvent& e : script.events) {
        FUZZ_CHECK(e.frame >= frame);
        if (e.frame != frame) input.endFrame();
        frame = e.frame;
        applyInputEvent(e, input);
        FUZZ_CHECK(input.wheelNotches() >= -InputState::kWheelLimit &&
                   input.wheelNotches() <= InputState::kWheelLimit);
        FUZZ_CHECK(input.typedText().size() <= text.size());
    }
    return 0;
}
