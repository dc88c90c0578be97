#pragma once

#include <memory>
#include <vector>

#include "platform/core/Value.h"
#include "platform/mvc/Injector.h"

namespace game {

class RoomBuffsController;

// Gifts and thanks received from friends.
class GiftsController {
public:
    static constexpr const char* DECOR_BUFF = "decor_buff";

    void inject(platform::mvc::Injector& in);
    // Takes received gift entries in order; an entry with the "@pk" of a held one
    // replaces it. Decor presents go to the friends' help queue instead, where there is one.
    void addGifts(const platform::core::Value& list);
    const std::vector<platform::core::Value>& gifts() const { return _gifts; }

private:
    std::vector<platform::core::Value> _gifts;
    std::shared_ptr<RoomBuffsController> _roomBuffs;
};

}  // namespace game
