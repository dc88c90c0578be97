/*
 * Reads the default target back through the host's own painter and hands that frame on to be saved
 * as PNG.
 */
#include "platform/render/RenderHost.h"

#include "platform/render/Png.h"

namespace platform::render {

std::vector<uint8_t> RenderHost::readFrame() {
    Painter& p = painter();
    p.setRenderTarget(nullptr, false);
    return p.readPixels(0, 0, width(), height());
}

void RenderHost::writeScreenshot(const std::string& path) {
    writePng(path, readFrame(), width(), height());
}

}  // namespace platform::render
