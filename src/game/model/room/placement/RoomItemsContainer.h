#pragma once

#include <memory>

#include "game/model/room/placement/IRoomItemsContainer.h"
#include "platform/mvc/Injector.h"

namespace game {

class IRoomItemsContainerData;

// The placed items over the scan of the room's picture. Placing an item injects it (its
// notifications and its title).
class RoomItemsContainer final : public IRoomItemsContainer {
public:
    explicit RoomItemsContainer(std::shared_ptr<IRoomItemsContainerData> data);

    void inject(platform::mvc::Injector& in);

    void addItem(const std::string& key) override;
    void addItemInfo(const std::shared_ptr<PlayRoomItemInfo>& item) override;
    void changeItemInfo(const std::shared_ptr<PlayRoomItemInfo>& item) override;
    void destroy() override;
    Items getItems(const PlayRoomItemType& type) const override;
    Items availableItems() const override;
    Items visibleItems() const override;
    Items items() const override { return _placed; }
    Items allItems() const override;

private:
    bool placed(const std::shared_ptr<PlayRoomItemInfo>& item) const;

    std::shared_ptr<IRoomItemsContainerData> _data;
    platform::mvc::Injector* _injector = nullptr;
    Items _placed;
};

}  // namespace game
