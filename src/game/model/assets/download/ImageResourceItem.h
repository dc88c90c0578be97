#pragma once

#include <memory>

#include "game/model/assets/download/ResourceItem.h"
#include "platform/display/AsyncImageDecoder.h"
#include "platform/display/Texture.h"

namespace game {

class Atlases;

// A picture. An embedded one is drawn into its resource group's shared atlas and shown
// by the texture of its place there; one from a file is decoded on a later turn into a
// texture of its own, with mipmaps, and its bytes are let go. A picture that cannot be
// had or decoded completes with the reason as its error.
//
// The texture is shared by the item and every image made from it: disposing the item
// drops the item's hold, and the texture goes with the last image that shows it. An
// item handed out for two image requests keeps its texture through one disposal.
class ImageResourceItem : public ResourceItem {
public:
    using Texture = platform::display::Texture;

    using ResourceItem::ResourceItem;
    ~ImageResourceItem() override;

    void inject(platform::mvc::Injector& in) override;
    void remove() override;

    // None before completion and once disposed.
    const std::shared_ptr<Texture>& texture() const { return _texture; }
    // The loader counts each image request it hands this item out for.
    void incRequestedCount() { ++_requestedCount; }
    int requestedCount() const { return _requestedCount; }

protected:
    void taskCompleted(const AssetData& data) override;
    void dispose() override;

private:
    void takeEmbedded();
    void decoded(std::shared_ptr<Texture> texture);
    void decodeFailed(const std::string& message);

    std::shared_ptr<Atlases> _atlases;
    std::shared_ptr<platform::runtime::EventLoop> _loop;
    int _requestedCount = 0;
    std::shared_ptr<Texture> _texture;
    // Held from the start of decoding until it has ended.
    std::unique_ptr<platform::display::AsyncImageDecoder> _decoder;
};

}  // namespace game
