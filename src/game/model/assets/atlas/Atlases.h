#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/utils/extensions/actor/IService.h"
#include "platform/display/Texture.h"
#include "platform/mvc/Injector.h"
#include "platform/mvc/Signal.h"

namespace game {

class ActorInjector;
class AtlasItem;
class NtfAtlasItemRemoved;
class ResourceItem;

// The atlases of embedded pictures: each resource group has a current atlas, and a new
// one takes over when a picture no longer fits; a superseded atlas lives on for the
// pictures already in it, until their items are removed.
class Atlases : public IService {
public:
    void inject(platform::mvc::Injector& in);
    void register_() override;
    void remove() override;

    // Copies the picture into an atlas of the item's resource group and returns the
    // texture of its place; the source texture is disposed. A picture larger than an
    // atlas fails with "Texture is too big" before any atlas is looked at.
    std::shared_ptr<platform::display::Texture> addTexture(
        const std::shared_ptr<platform::display::Texture>& texture,
        const std::shared_ptr<ResourceItem>& item);
    // The group's current atlas; a new one (which becomes the current one) when the
    // group has none or `createNew` is set.
    std::shared_ptr<AtlasItem> addAtlasGroup(const std::string& group, bool createNew = false);

    // The group's current atlas, or null.
    std::shared_ptr<AtlasItem> atlasOf(const std::string& group) const;

private:
    void atlasRemoved(const std::shared_ptr<AtlasItem>& atlas);

    std::shared_ptr<NtfAtlasItemRemoved> _ntfAtlasItemremoved;
    std::shared_ptr<ActorInjector> _actorInjector;
    std::map<std::string, std::shared_ptr<AtlasItem>> _atlases;
    std::vector<std::shared_ptr<AtlasItem>> _live;  // every atlas not released yet
    platform::mvc::ScopedConnection _removedConnection;
};

}  // namespace game
