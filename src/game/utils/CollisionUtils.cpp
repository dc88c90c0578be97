/*
 * Builds images whose touch area is a pixel hit area, then asks them whether a point hits. The
 * four builders differ only in where pixels and texture come from, and each hit test builds a
 * fresh mask and passes it to the shared helper. Code that tests one picture repeatedly can keep a
 * mask and query it directly, which avoids rebuilding it.
 */
#include "game/utils/CollisionUtils.h"

#include <stdexcept>

#include "platform/display/PixelHitArea.h"

namespace game {

using namespace platform::display;

CollisionUtils::PixelMask CollisionUtils::getPixelMaskFromTexture(const std::shared_ptr<Texture>& texture) {
    // The check comes first because the texture is dereferenced below to read its pixels.
    if (!texture) throw std::invalid_argument("getPixelMaskFromTexture: the texture is null");
    auto mask = std::make_shared<Image>(texture);
    mask->setPixelHitArea(std::make_shared<PixelHitArea>(PixelHitArea::fromTexture(*texture)));
    return mask;
}

CollisionUtils::PixelMask CollisionUtils::getPixelMaskFromImage(const Image& image) {
    auto mask = getPixelMaskFromTexture(image.texture());
    // The texture's size may differ from the image's, so the mask takes the image's quad size;
    // otherwise points in the image's space would be tested against the wrong extent.
    mask->readjustSize(image.quadWidth(), image.quadHeight());
    return mask;
}

CollisionUtils::PixelMask CollisionUtils::getPixelMaskFromBitMap(const Bitmap& bitmap) {
    auto mask = std::make_shared<Image>(bitmap.texture());
    // The hit area comes straight from the bitmap's data, so nothing is read back from the
    // texture.
    mask->setPixelHitArea(std::make_shared<PixelHitArea>(bitmap.bitmapData()));
    return mask;
}

CollisionUtils::PixelMask CollisionUtils::getPixelMaskFromBitMapData(const BitmapData& bitMapData) {
    auto mask = std::make_shared<Image>(Texture::fromBitmapData(bitMapData));
    mask->setPixelHitArea(std::make_shared<PixelHitArea>(bitMapData));
    return mask;
}

std::shared_ptr<DisplayObject> CollisionUtils::hit(const PixelMask& mask, Point point) {
    DisplayObject* object = mask->hitTest(point);
    // The mask is a temporary in the hit tests, so a raw pointer would dangle after they return;
    // the shared pointer keeps the object alive.
    return object ? object->sharedSelf() : nullptr;
}

std::shared_ptr<DisplayObject> CollisionUtils::hitTestTexture(const std::shared_ptr<Texture>& texture,
                                                              Point point) {
    return hit(getPixelMaskFromTexture(texture), point);
}

std::shared_ptr<DisplayObject> CollisionUtils::hitTestImage(const Image& image, Point point) {
    return hit(getPixelMaskFromImage(image), point);
}

std::shared_ptr<DisplayObject> CollisionUtils::hitTestBitMap(const Bitmap& bitmap, Point point) {
    return hit(getPixelMaskFromBitMap(bitmap), point);
}

std::shared_ptr<DisplayObject> CollisionUtils::hitTestBitMapData(const BitmapData& bitMapData, Point point) {
    return hit(getPixelMaskFromBitMapData(bitMapData), point);
}

}  // namespace game
