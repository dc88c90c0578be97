/*
 * The base image is initialised before the member, so the null check and the texture use the
 * pointer before it is moved away.
 */
#include "platform/display/Bitmap.h"

#include <stdexcept>

namespace platform::display {

namespace {

const BitmapData& pixels(const std::shared_ptr<const BitmapData>& bitmapData) {
    if (!bitmapData) throw std::invalid_argument("Bitmap: the pixel data is null");
    return *bitmapData;
}

}  // namespace

Bitmap::Bitmap(std::shared_ptr<const BitmapData> bitmapData)
    : Image(Texture::fromBitmapData(pixels(bitmapData))), _bitmapData(std::move(bitmapData)) {}

}  // namespace platform::display
