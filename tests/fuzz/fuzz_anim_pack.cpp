// A whole animation pack: its zip, library, atlas and picture, played briefly by both
// runtimes' common timeline code.
#include <cstdint>

#include "FuzzInput.h"
#include "platform/anim/AnimationPack.h"
#include "platform/anim/VectorAnimBundle.h"
#include "platform/core/Error.h"

using platform::anim::AnimationPack;
using platform::core::Error;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        const auto pack = AnimationPack::read(fuzz::bytes(data, size), "fuzz pack");
        platform::anim::VectorAnimBundle bundle(pack);
        for (const auto& name : bundle.timelineNames()) (void)bundle.getTimeline(name);
        bundle.dispose();
    } catch (const Error&) {
    }
    return 0;
}
