// The markup of text fields (<b>, <font ...>, entities) as localised texts hold it.
#include <cstdint>

#include "FuzzInput.h"
#include "platform/display/TextMarkup.h"

using platform::display::TextMarkup;
using platform::display::TextStyle;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TextStyle base;
    base.font = "Regular";
    (void)TextMarkup::parse(fuzz::text(data, size), base);
    return 0;
}
