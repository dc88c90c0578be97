/*
 * Turns the bytes of a finished task into a texture. `taskCompleted` sends embedded pictures to
 * `takeEmbedded`, which completes the item within the call, and the rest to a decoder that answers
 * through `decoded` or `decodeFailed`. For the decoder the bytes stay in `_dynamicData` until it
 * has answered.
 */
#include "game/model/assets/download/ImageResourceItem.h"

#include <utility>

#include "game/model/assets/atlas/Atlases.h"
#include "platform/core/Error.h"

namespace game {

using platform::core::Value;

ImageResourceItem::~ImageResourceItem() = default;

void ImageResourceItem::inject(platform::mvc::Injector& in) {
    ResourceItem::inject(in);
    in.fill(_atlases, _loop);
}

void ImageResourceItem::taskCompleted(const AssetData& data) {
    _dynamicData = data.value();
    if (url().embeded()) return takeEmbedded();
    if (!_dynamicData.isBytes() || _dynamicData.asBytes().empty())
        return complete("Cannot decode " + fullUrl() + ": no image data");
    _decoder = std::make_unique<platform::display::AsyncImageDecoder>(_loop);
    // The callbacks hold a bare `this`, which is why `remove` cancels a decoder that is still at
    // work.
    _decoder->decode(
        _dynamicData.asBytes(), fullUrl(),
        [this](std::shared_ptr<Texture> texture) { decoded(std::move(texture)); },
        [this](const std::string& message) { decodeFailed(message); });
}

void ImageResourceItem::takeEmbedded() {
    try {
        if (!_dynamicData.isBytes())
            throw platform::core::Error("Cannot decode " + fullUrl() + ": no image data");
        // Embedded pictures share atlases, so their own textures need no mipmaps.
        const auto picture = Texture::fromImageBytes(_dynamicData.asBytes(), 1, fullUrl());
        _dynamicData = Value::null();
        _texture = _atlases->addTexture(picture, shared_from_this());
    } catch (const platform::core::Error& e) {
        return complete(e.message());
    }
    // Outside the try, so an error thrown by a waiter is not taken for a failed picture.
    complete();
}

void ImageResourceItem::decoded(std::shared_ptr<Texture> texture) {
    // The waiters may let go of the last hold on the item.
    const auto self = shared_from_this();
    texture->setMipMapping(true);
    _texture = std::move(texture);
    _dynamicData = Value::null();
    complete();
    _decoder.reset();
}

void ImageResourceItem::decodeFailed(const std::string& message) {
    const auto self = shared_from_this();
    _dynamicData = Value::null();
    complete(message);
    _decoder.reset();
}

void ImageResourceItem::remove() {
    if (_decoder) {
        _decoder->cancel();
        _decoder.reset();
    }
    ResourceItem::remove();
}

void ImageResourceItem::dispose() {
    // With a count of 3, two calls only lower it to 2 and then 1; the third lets the texture go.
    if (_requestedCount > 1) {
        --_requestedCount;
        return;
    }
    // Only the item's hold: images made from the texture keep showing it.
    _texture.reset();
    ResourceItem::dispose();
}

}  // namespace game
