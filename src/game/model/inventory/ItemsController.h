#pragma once

#include <memory>
#include <string>

#include "game/utils/extensions/actor/IService.h"
#include "platform/mvc/Injector.h"

namespace game {

class DataStorage;

// The player's items: the count of each item in the table "item". Counts change through
// the item's record, so a change made inside an open change-log case is logged in it.
class ItemsController : public IService {
public:
    void inject(platform::mvc::Injector& in);
    void register_() override {}
    void remove() override {}

    // Adds `count` of the item `id`; a count of 0 or less changes nothing.
    void addItem(const std::string& id, int count = 1, bool hideAnimation = false);
    int itemCount(const std::string& id) const;

private:
    std::shared_ptr<DataStorage> _dataStorage;
};

}  // namespace game
