// A headless script: its lines, and the numbers in its words.
#include <cstdint>
#include <stdexcept>

#include "FuzzInput.h"
#include "platform/runtime/Script.h"

using platform::runtime::Script;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Script script;
    try {
        script.parse(fuzz::text(data, size));
    } catch (const std::invalid_argument&) {
        // Text that parse rejects is an expected outcome and ends the run quietly.
        return 0;
    }
    for (const auto& command : script.commands())
        for (size_t i = 0; i < command.args.size(); ++i) {
            // The try stands inside the loop so that a word that is no number does not keep the
            // later ones from being tried.
            try {
                (void)platform::runtime::scriptNumber(command, i);
            } catch (const std::invalid_argument&) {
            }
        }
    return 0;
}
