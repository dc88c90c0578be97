#include "game/command/room/GameModeCheck.h"

#include "game/model/room/PlayRoomInfo.h"
#include "game/model/room/RoomGameModeType.h"
#include "game/model/room/roomMode/ItemWordInvisibleInkLiterUpdater.h"
#include "game/model/room/roomMode/StackMode.h"

namespace game {

void GameModeCheck::execute(const std::shared_ptr<PlayRoomInfo>& room) {
    if (!room || !room->mode() || &room->mode()->itemsStackMode() != &StackMode::WORDS_INVISIBLE_INK) return;
    auto updater = std::make_shared<ItemWordInvisibleInkLiterUpdater>();
    _injector->injectInto(updater);
    // A second list built in the same room replaces the first updater, whose clock ends.
    if (_injector->hasMapping<ItemWordInvisibleInkLiterUpdater>())
        _injector->unmap<ItemWordInvisibleInkLiterUpdater>();
    _injector->map<ItemWordInvisibleInkLiterUpdater>().toValue(updater);
}

}  // namespace game
