#pragma once

#include <memory>

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"

namespace game {

// Whether a point lies on a drawn pixel of a picture, for touch areas that follow a
// drawing's outline. A pixel mask is an image of the picture whose touch area is its
// drawn pixels (sampling factor 1); asked with a point of the picture's own space it
// answers itself, or nothing on a transparent pixel or outside.
class CollisionUtils {
public:
    using PixelMask = std::shared_ptr<platform::display::Image>;

    static PixelMask getPixelMaskFromTexture(const std::shared_ptr<platform::display::Texture>& texture);
    // The image's picture at the image's own size.
    static PixelMask getPixelMaskFromImage(const platform::display::Image& image);
    // The bitmap's own pixels and texture.
    static PixelMask getPixelMaskFromBitMap(const platform::display::Bitmap& bitmap);
    static PixelMask getPixelMaskFromBitMapData(const platform::display::BitmapData& bitMapData);

    static std::shared_ptr<platform::display::DisplayObject> hitTestTexture(
        const std::shared_ptr<platform::display::Texture>& texture, platform::display::Point point);
    static std::shared_ptr<platform::display::DisplayObject> hitTestImage(
        const platform::display::Image& image, platform::display::Point point);
    static std::shared_ptr<platform::display::DisplayObject> hitTestBitMap(
        const platform::display::Bitmap& bitmap, platform::display::Point point);
    static std::shared_ptr<platform::display::DisplayObject> hitTestBitMapData(
        const platform::display::BitmapData& bitMapData, platform::display::Point point);

private:
    static std::shared_ptr<platform::display::DisplayObject> hit(const PixelMask& mask,
                                                                 platform::display::Point point);
};

}  // namespace game
