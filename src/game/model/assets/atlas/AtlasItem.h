#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/utils/AtlasPacker.h"
#include "game/utils/extensions/actor/IActor.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Texture.h"
#include "platform/mvc/Injector.h"
#include "platform/mvc/Signal.h"

namespace game {

class NtfAtlasItemRemoved;
class NtfResourceRemoved;
class ResourceItem;

// One atlas of a resource group: a texture of 2048 x 2048 points into which small
// pictures are copied edge to edge, each shown by a sub-texture of its place. It holds
// the image items whose pictures it took; when the last of them is removed (or at any
// removal while it holds none) it releases itself: its pixels are freed, it stops
// listening and announces itself with NtfAtlasItemRemoved. A released atlas takes
// nothing more.
class AtlasItem : public IActor, public std::enable_shared_from_this<AtlasItem> {
public:
    static constexpr int SIZE = 2048;

    explicit AtlasItem(std::string group, float scale = 1, int width = SIZE, int height = SIZE);

    void inject(platform::mvc::Injector& in);
    void register_() override;
    // Releases the atlas; a second call does nothing.
    void remove() override;

    // Records the item (once), then inserts the picture.
    std::shared_ptr<platform::display::Texture> addTextureFromResource(
        const std::shared_ptr<platform::display::Texture>& texture,
        const std::shared_ptr<ResourceItem>& item);
    // Copies the picture to the place the packer gives and returns the texture of that
    // place; the source texture is disposed. Fails with "Texture is too big" for a
    // picture larger than the atlas, and when the atlas has no room or is released.
    std::shared_ptr<platform::display::Texture> insertTextureToAtlas(
        const std::shared_ptr<platform::display::Texture>& texture);
    // True when no free place holds the picture; the packer is not changed.
    bool checkSpace(const platform::display::Texture& texture) const;
    // True when the picture is larger than the atlas.
    bool tooBig(const platform::display::Texture& texture) const;

    void addResourceItemRef(const std::shared_ptr<ResourceItem>& item);
    void removeResourceRef(const std::shared_ptr<ResourceItem>& item);

    // Null once released.
    const std::shared_ptr<platform::display::Texture>& textureAtlas() const { return _texture; }
    const std::string& group() const { return _group; }
    bool released() const { return !_texture; }
    std::size_t itemCount() const { return _items.size(); }

private:
    void release();

    std::shared_ptr<NtfResourceRemoved> _ntfResourceRemoved;
    std::shared_ptr<NtfAtlasItemRemoved> _ntfAtlasItemRemoved;
    std::string _group;
    float _scale;
    int _width;
    int _height;
    AtlasPacker _packer;
    std::optional<platform::display::BitmapData> _canvas;  // the pixels, in the atlas's own pixels
    std::shared_ptr<platform::display::Texture> _texture;
    // Identities only: an item that is gone is never taken for a later one made at its
    // address.
    std::vector<std::weak_ptr<const ResourceItem>> _items;
    platform::mvc::ScopedConnection _removedConnection;
};

}  // namespace game
