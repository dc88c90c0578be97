/*
 * Builds the search from pairs and lets one tap find both halves. The first filling queues one
 * item per pair, start adds a twin to the queue for the items that can have one, and a tap is
 * handled once for the clicked item and once for its twin.
 */
#include "game/model/room/roomMode/PairRoomController.h"

#include <cmath>

#include "game/model/room/OpenedRoom.h"
#include "game/model/room/PlayRoomInfo.h"
#include "game/model/room/PlayRoomItemType.h"
#include "game/model/room/item/PlayRoomItemInfo.h"
#include "game/model/room/roomMode/RoomItemVariants.h"
#include "platform/core/Random.h"

namespace game {

PairRoomController::PairRoomController(std::shared_ptr<PlayRoomProfile> profile)
    : TimeModeRoomController(std::move(profile)) {
    // Each pair takes two places: 10 items to find give 6 pairs and 12 places, and the minimum of
    // 1 item still gives one pair, as 0.6 rounds to 1.
    STACK_ITEMS_COUNT = pairsCount() * 2;
}

void PairRoomController::inject(platform::mvc::Injector& in) {
    TimeModeRoomController::inject(in);
    in.fill(_random);
}

int32_t PairRoomController::pairsCount() const {
    return static_cast<int32_t>(std::lround(itemsToSearch() * itemsRate));
}

void PairRoomController::initItems() {
    const auto& info = openedRoom()->info();
    if (!info) return;
    const auto limit = static_cast<size_t>(pairsCount());
    addItems(info->getItems(PlayRoomItemType::ITEM),
             [this, limit](const Item&) { return searchQueue().size() < limit; });
}

void PairRoomController::start() {
    TimeModeRoomController::start();
    const auto& info = openedRoom()->info();
    if (!info) return;
    Items twins;
    // Twins are gathered here and queued after the loop, so the queue doesn't grow while it is
    // being walked.
    for (const auto& item : searchQueue()) {
        if (!item->visible() || item->suspendTrigger().triggerValue()) continue;
        if (auto twin = RoomItemVariants::chooseOther(*info, *item, *_random))
            twins.push_back(std::move(twin));
    }
    for (const auto& twin : twins) info->addToVisible(twin);
    addItems(twins, [](const Item&) { return true; });
    updateStack();
}

void PairRoomController::playRoomItemClickHandler(const std::shared_ptr<IPlayRoomItemInfo>& clicked) {
    TimeModeRoomController::playRoomItemClickHandler(clicked);
    const auto item = std::dynamic_pointer_cast<PlayRoomItemInfo>(clicked);
    const auto& info = openedRoom()->info();
    if (!item || !info) return;
    // This calls the base handler, since the override would look up the twin's own twin in turn.
    if (const auto twin = info->getSameItem(*item)) TimeModeRoomController::playRoomItemClickHandler(twin);
}

}  // namespace game
