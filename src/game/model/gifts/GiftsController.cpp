#include "game/model/gifts/GiftsController.h"

#include <algorithm>

#include "game/model/room/buffs/RoomBuffsController.h"
#include "game/utils/FillIfMapped.h"

namespace game {

using platform::core::Value;

void GiftsController::inject(platform::mvc::Injector& in) {
    fillIfMapped(in, _roomBuffs);
}

void GiftsController::addGifts(const Value& list) {
    if (!list.isList()) return;
    for (const Value& gift : list.asList()) {
        if (!gift.isObject()) continue;
        if (_roomBuffs && gift.get("type").toText() == DECOR_BUFF) {
            _roomBuffs->addDecorGift(gift);
            continue;
        }
        const std::string pk = gift.get("@pk").toText();
        const auto held = std::find_if(_gifts.begin(), _gifts.end(),
                                       [&](const Value& g) { return g.get("@pk").toText() == pk; });
        if (held != _gifts.end())
            *held = gift;
        else
            _gifts.push_back(gift);
    }
}

}  // namespace game
