#include "game/model/gifts/GiftsController.h"

#include <algorithm>

namespace game {

using platform::core::Value;

void GiftsController::addGifts(const Value& list) {
    if (!list.isList()) return;
    for (const Value& gift : list.asList()) {
        if (!gift.isObject()) continue;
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
