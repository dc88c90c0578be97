#pragma once

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <vector>

#include "platform/display/DisplayList.h"
#include "platform/display/DisplayObject.h"
#include "platform/render/HeadlessSurface.h"

namespace testsupport {

// A box of whole pixels of a drawn frame; empty when it holds no pixel.
struct PixelBox {
    int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom exclusive

    bool empty() const { return right <= left || bottom <= top; }
    bool intersects(const PixelBox& other) const {
        return !empty() && !other.empty() && left < other.right && other.left < right && top < other.bottom &&
               other.top < bottom;
    }
    bool inside(const PixelBox& other) const {
        return !empty() && left >= other.left && top >= other.top && right <= other.right &&
               bottom <= other.bottom;
    }
    friend std::ostream& operator<<(std::ostream& out, const PixelBox& box) {
        if (box.empty()) return out << "(nothing)";
        return out << "(" << box.left << ", " << box.top << ") to (" << box.right << ", " << box.bottom
                   << ")";
    }
};

// The box around every pixel of the drawn frame that `object` changes: the frame is drawn
// with the object shown and again with it hidden, and the two are compared. Whatever lies
// over the object covers it here as on the screen: hide such things first to see all of it.
inline PixelBox drawnBox(platform::display::DisplayList& display, platform::render::HeadlessSurface& surface,
                         platform::display::DisplayObject& object) {
    const int width = surface.width(), height = surface.height();
    const auto frame = [&] {
        display.render(surface.painter());
        return surface.painter().readPixels(0, 0, width, height);
    };
    const bool wasVisible = object.visible();
    object.setVisible(true);
    const std::vector<uint8_t> with = frame();
    object.setVisible(false);
    const std::vector<uint8_t> without = frame();
    object.setVisible(wasVisible);

    PixelBox box{width, height, 0, 0};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const size_t at = (static_cast<size_t>(y) * width + x) * 4;
            if (std::equal(with.begin() + at, with.begin() + at + 4, without.begin() + at)) continue;
            box.left = std::min(box.left, x);
            box.top = std::min(box.top, y);
            box.right = std::max(box.right, x + 1);
            box.bottom = std::max(box.bottom, y + 1);
        }
    return box.empty() ? PixelBox{} : box;
}

}  // namespace testsupport
