#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/utils/extensions/actor/IService.h"
#include "platform/mvc/Injector.h"

namespace game {

class Collection;
class CollectionAsset;
class CommonAssets;

// Every collection of the game, in the order of the collection list: the common
// project file's first, then each case's. Made on first request; each collection is set
// up through the injector then, and from that moment every find of one of its items is
// announced. The list stays empty while the common data is not built.
class Collections : public IService {
public:
    void inject(platform::mvc::Injector& in);
    void register_() override;
    // Stops every collection listening.
    void remove() override;

    const std::vector<std::shared_ptr<Collection>>& collections() const { return _collections; }
    // The first collection of that id; none for an id no collection has.
    std::shared_ptr<CollectionAsset> getCollectionAsset(const std::string& id) const;
    // Marks the first collection of that id handed in; nothing for an unknown id.
    void collectCollection(const std::string& id);
    // False for an id no collection has.
    bool isCollected(const std::string& id) const;

private:
    std::shared_ptr<Collection> find(const std::string& id) const;

    platform::mvc::Injector* _injector = nullptr;
    std::shared_ptr<CommonAssets> _commonAssets;
    std::vector<std::shared_ptr<Collection>> _collections;
};

}  // namespace game
