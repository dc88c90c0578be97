/*
 * Packs small pictures into one large texture, keeping a bitmap of the whole atlas beside it. An
 * insert asks the packer for a place in points, converts it to pixels, draws the picture into the
 * bitmap, uploads that part and returns a sub-texture. inject must run before register_, which
 * subscribes to the removal notification. Once released, the atlas is marked as finished by its
 * missing texture.
 */
#include "game/model/assets/atlas/AtlasItem.h"

#include <algorithm>
#include <cmath>

#include "game/model/assets/download/ResourceItem.h"
#include "game/notify/NtfAtlasItemRemoved.h"
#include "game/notify/NtfResourceRemoved.h"
#include "platform/core/Error.h"

namespace game {

namespace display = platform::display;

namespace {

// The picture's pixels at `width` x `height`, as a bitmap.
display::BitmapData pixelsOf(const display::Texture& texture, int width, int height) {
    // The stored pixels serve directly just for a whole, unrotated, unframed texture that kept
    // them; anything else has to be sampled.
    if (texture.isRoot() && !texture.rotated() && !texture.frame() && !texture.rootPixels().empty()) {
        display::BitmapData bitmap(texture.nativeWidth(), texture.nativeHeight(), texture.rootPixels());
        if (bitmap.width() == width && bitmap.height() == height) return bitmap;
        return bitmap.scaled(width, height);
    }
    // A region of another texture: sampled texel by texel.
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Samples at the middle of each target pixel: for a texture 100 wide and 50 pixels
            // asked, x = 0 reads at 1 and x = 1 at 3.
            const auto texel =
                texture.texelAt((x + 0.5f) * texture.width() / width, (y + 0.5f) * texture.height() / height);
            std::copy(texel.begin(), texel.end(), rgba.begin() + (static_cast<size_t>(y) * width + x) * 4);
        }
    return display::BitmapData(width, height, rgba);
}

}  // namespace

AtlasItem::AtlasItem(std::string group, float scale, int width, int height)
    : _group(std::move(group)), _scale(scale), _width(width), _height(height), _packer(width, height) {
    // Rounded up so that a fractional size is still covered: 101 points at scale 1.5 need 152
    // pixels.
    const int pixelsWide = static_cast<int>(std::ceil(width * scale));
    const int pixelsHigh = static_cast<int>(std::ceil(height * scale));
    _canvas.emplace(pixelsWide, pixelsHigh);
    _texture = display::Texture::fromBitmapData(*_canvas, scale);
}

void AtlasItem::inject(platform::mvc::Injector& in) {
    in.fill(_ntfResourceRemoved, _ntfAtlasItemRemoved);
}

void AtlasItem::register_() {
    _removedConnection = _ntfResourceRemoved->add(
        [this](const std::shared_ptr<ResourceItem>& item) { removeResourceRef(item); });
}

void AtlasItem::remove() {
    release();
}

std::shared_ptr<display::Texture> AtlasItem::addTextureFromResource(
    const std::shared_ptr<display::Texture>& texture, const std::shared_ptr<ResourceItem>& item) {
    addResourceItemRef(item);
    return insertTextureToAtlas(texture);
}

bool AtlasItem::tooBig(const display::Texture& texture) const {
    return texture.width() > static_cast<float>(_width) || texture.height() > static_cast<float>(_height);
}

bool AtlasItem::checkSpace(const display::Texture& texture) const {
    // Rounded up as in insertTextureToAtlas, so both ask the packer for the same size; a picture
    // 100.2 wide needs 101 points.
    const int width = static_cast<int>(std::ceil(texture.width()));
    const int height = static_cast<int>(std::ceil(texture.height()));
    return _packer.getPlace(width, height).width == 0;
}

std::shared_ptr<display::Texture> AtlasItem::insertTextureToAtlas(
    const std::shared_ptr<display::Texture>& texture) {
    if (tooBig(*texture)) throw platform::core::Error("Texture is too big");
    // Must come before the canvas is used: release empties _canvas, and dereferencing it then
    // would be undefined.
    if (released()) throw platform::core::Error("The atlas of group \"" + _group + "\" is released");
    const int width = static_cast<int>(std::ceil(texture->width()));
    const int height = static_cast<int>(std::ceil(texture->height()));
    const auto place = _packer.quickInsert(width, height);
    if (!place)
        throw platform::core::Error("The atlas of group \"" + _group + "\" has no room for the picture");

    // The packer counts in points and the canvas in pixels: at scale 1.5 a place at x 10, 33 wide,
    // becomes x 15, 50 wide.
    const display::Texture::PixelRect part{static_cast<int>(std::lround(place->x * _scale)),
                                           static_cast<int>(std::lround(place->y * _scale)),
                                           static_cast<int>(std::lround(place->width * _scale)),
                                           static_cast<int>(std::lround(place->height * _scale))};
    const display::BitmapData picture = pixelsOf(*texture, part.width, part.height);
    _canvas->copyPixels(picture,
                        display::Rect{0, 0, static_cast<float>(part.width), static_cast<float>(part.height)},
                        display::Point{static_cast<float>(part.x), static_cast<float>(part.y)});
    _texture->uploadBitmapData(*_canvas, part);
    texture->dispose();
    return display::Texture::fromTexture(_texture, *place);
}

namespace {

bool sameItem(const std::weak_ptr<const ResourceItem>& held, const std::shared_ptr<ResourceItem>& item) {
    // When neither is ordered before the other, both share one control block; the weak hold keeps
    // that block from being reused.
    return !held.owner_before(item) && !item.owner_before(held);
}

}  // namespace

void AtlasItem::addResourceItemRef(const std::shared_ptr<ResourceItem>& item) {
    if (item &&
        std::none_of(_items.begin(), _items.end(), [&](const auto& held) { return sameItem(held, item); }))
        _items.emplace_back(item);
}

// Runs for resources this atlas never held as well: with A and B held, removing C changes nothing,
// removing A leaves B, and removing B then releases.
void AtlasItem::removeResourceRef(const std::shared_ptr<ResourceItem>& item) {
    std::erase_if(_items, [&](const auto& held) { return sameItem(held, item); });
    if (_items.empty()) release();
}

void AtlasItem::release() {
    if (released()) return;
    _texture->dispose();
    // From here released() is true, so a listener that calls remove() during the dispatch returns
    // at once.
    _texture.reset();
    _canvas.reset();
    _removedConnection.reset();
    // The listeners may drop the last hold on this atlas.
    const auto self = shared_from_this();
    _ntfAtlasItemRemoved->dispatch(self);
}

}  // namespace game
