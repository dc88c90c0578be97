#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/utils/extensions/actor/IService.h"
#include "platform/mvc/Injector.h"

namespace game {

class DataStorage;
class NtfUserWishesChanged;

// One item the player would like friends to give.
struct UserWish {
    std::string itemID;
};

// The player's wish list: at most five items, one row each in the table "wish" (keyed by
// the item's id). Built from the table when made, announcing every stored wish; every wish
// put on or taken off is written inside its own change-log case and announced.
class UserWishes : public IService {
public:
    static constexpr size_t MAX_WISHES = 5;

    void inject(platform::mvc::Injector& in);
    void register_() override;
    void remove() override;

    const std::vector<UserWish>& wishes() const { return _wishes; }
    bool isItemInWishes(const std::string& itemId) const;
    // False, and nothing changed, when the list is full, the id is empty or already wished.
    bool addToWishes(const std::string& itemId);
    // False, and nothing changed, when the item is not on the list.
    bool removeFromWishes(const std::string& itemId);

private:
    std::shared_ptr<DataStorage> _dataStorage;
    std::shared_ptr<NtfUserWishesChanged> _changed;
    std::vector<UserWish> _wishes;
};

}  // namespace game
