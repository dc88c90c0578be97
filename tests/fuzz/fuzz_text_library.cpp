// A localisation text library (sections, containers, keys, blocks of lines).
#include <cstdint>
#include <string>

#include "FuzzInput.h"
#include "game/model/assets/text/OldTxtLibrary.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // An entry never comes with an empty value (a line without a key has an empty key).
    game::OldTxtLibrary::getResult(fuzz::text(data, size),
                                   [](const std::string&, const std::string&, const std::string&,
                                      const std::string& value) {
                                       if (value.empty()) __builtin_trap();
                                   });
    return 0;
}
