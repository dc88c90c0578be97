/*
 * Places embedded pictures into shared atlases, one current atlas per resource group. addTexture
 * picks the group's atlas, starts another when the picture finds no place, and lets the atlas copy
 * it. _live holds an atlas until it announces its release, while _atlases names just the one that
 * takes new pictures.
 */
#include "game/model/assets/atlas/Atlases.h"

#include <algorithm>

#include "game/model/assets/atlas/AtlasItem.h"
#include "game/model/assets/download/ResourceItem.h"
#include "game/notify/NtfAtlasItemRemoved.h"
#include "game/utils/extensions/actor/ActorInjector.h"
#include "platform/core/Error.h"

namespace game {

void Atlases::inject(platform::mvc::Injector& in) {
    in.fill(_ntfAtlasItemremoved, _actorInjector);
}

void Atlases::register_() {
    _removedConnection =
        _ntfAtlasItemremoved->add([this](const std::shared_ptr<AtlasItem>& atlas) { atlasRemoved(atlas); });
}

void Atlases::remove() {
    _removedConnection.reset();
    _atlases.clear();
    _live.clear();
}

std::shared_ptr<platform::display::Texture> Atlases::addTexture(
    const std::shared_ptr<platform::display::Texture>& texture, const std::shared_ptr<ResourceItem>& item) {
    // Checked first because a fresh atlas could not hold the picture either, and making one would
    // supersede the current atlas for nothing.
    if (texture->width() > AtlasItem::SIZE || texture->height() > AtlasItem::SIZE)
        throw platform::core::Error("Texture is too big");
    // Items whose address matches no group rule share the atlases of the empty group name.
    const std::string group = item->url().resourceGroup().value_or("");
    auto atlas = addAtlasGroup(group);
    if (atlas->checkSpace(*texture)) atlas = addAtlasGroup(group, true);
    return atlas->addTextureFromResource(texture, item);
}

std::shared_ptr<AtlasItem> Atlases::addAtlasGroup(const std::string& group, bool createNew) {
    if (!createNew)
        if (auto current = atlasOf(group)) return current;
    auto atlas = std::make_shared<AtlasItem>(group);
    _actorInjector->registerActor(atlas);
    // Overwrites the group's entry; a full atlas replaced here stays alive through _live.
    _atlases[group] = atlas;
    _live.push_back(atlas);
    return atlas;
}

std::shared_ptr<AtlasItem> Atlases::atlasOf(const std::string& group) const {
    const auto it = _atlases.find(group);
    return it == _atlases.end() ? nullptr : it->second;
}

void Atlases::atlasRemoved(const std::shared_ptr<AtlasItem>& atlas) {
    // Only when the entry still names this atlas: a superseded one leaves the newer be.
    const auto it = _atlases.find(atlas->group());
    if (it != _atlases.end() && it->second == atlas) _atlases.erase(it);
    // Superseded atlases are let go here too, although the map no longer names them.
    std::erase(_live, atlas);
}

}  // namespace game
