#pragma once

#include <memory>

#include "platform/display/BitmapData.h"
#include "platform/display/Image.h"

namespace platform::display {

// A picture of raw pixels on the display list: an image of a texture made from its
// pixel data, which it keeps so that its pixels can be read back.
class Bitmap final : public Image {
public:
    // Throws std::invalid_argument without pixel data.
    explicit Bitmap(std::shared_ptr<const BitmapData> bitmapData);

    const BitmapData& bitmapData() const { return *_bitmapData; }

private:
    std::shared_ptr<const BitmapData> _bitmapData;
};

}  // namespace platform::display
