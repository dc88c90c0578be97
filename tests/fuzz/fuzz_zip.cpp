// A zip archive (animation packs and downloaded bundles come as zips).
#include <cstdint>

#include "FuzzInput.h"
#include "platform/core/Error.h"
#include "platform/runtime/ZipArchive.h"

using platform::core::Error;
using platform::runtime::ZipArchive;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        const ZipArchive zip(fuzz::bytes(data, size), "fuzz.zip");
        for (const auto& name : zip.names()) {
            // A listed name that fails the check stops the run; the trap is no exception, so
            // neither catch can swallow it.
            if (!ZipArchive::isSafeMemberName(name)) __builtin_trap();
            // An Error from one member is caught here, so the remaining names are still tried.
            try {
                (void)zip.sizeOf(name);
                (void)zip.read(name, 1 << 20);
            } catch (const Error&) {
            }
        }
    } catch (const Error&) {
    }
    return 0;
}
