/*
 * Makes solid black rectangles in two forms: an image whose texture comes from a bitmap, and a
 * sprite holding a vector shape. The image path first runs both sides through a check that
 * resolves the -1 marker and refuses sizes no bitmap can have, while the sprite path takes its
 * sides as given.
 */
#include "game/view/utils/BlackBackImage.h"

#include <cmath>
#include <string>

#include "game/model/NativeRoot.h"
#include "platform/core/Error.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Shape.h"
#include "platform/display/Texture.h"

namespace game {

namespace {

using platform::display::BitmapData;

int wholeSide(double side, float viewPortSide, const char* which) {
    const double value = side == -1 ? viewPortSide : std::trunc(side);
    // Written as a negated range so that NaN, which fails both comparisons, is refused too.
    // Truncation has come first: 1.9 passes as 1, but 0.9 becomes 0 and throws.
    if (!(value >= 1 && value <= BitmapData::MAX_SIDE))
        throw platform::core::Error("BlackBackImage: a " + std::string(which) + " of " +
                                    std::to_string(side) + " cannot make a picture (1 to " +
                                    std::to_string(BitmapData::MAX_SIDE) +
                                    " pixels, or -1 for the view port)");
    return static_cast<int>(value);
}

}  // namespace

std::shared_ptr<platform::display::Image> BlackBackImage::getBack(double w, double h) {
    platform::display::Rect port;
    // The view port is asked for only when a side needs it, so explicit sizes do not depend on the
    // application.
    if (w == -1 || h == -1) port = NativeRoot::viewPort();
    const int width = wholeSide(w, port.width, "width");
    const int height = wholeSide(h, port.height, "height");
    // The black rectangle covers the whole bitmap, so the bitmap is drawn black at once.
    const BitmapData bitmap(width, height, 0xff000000);
    return std::make_shared<platform::display::Image>(platform::display::Texture::fromBitmapData(bitmap));
}

std::shared_ptr<platform::display::Sprite> BlackBackImage::getCpuBack(float w, float h) {
    auto sprite = std::make_shared<platform::display::Sprite>();
    auto shape = std::make_shared<platform::display::Shape>();
    shape->graphics().beginFill(0x000000);
    shape->graphics().drawRect(0, 0, w, h);
    shape->graphics().endFill();
    sprite->addChild(shape);
    return sprite;
}

}  // namespace game
