#pragma once

#include <functional>
#include <string>

namespace game {

// The windows the buffs ask for, drawn by the confirm window: the view provides them.
class BuffWindows {
public:
    virtual ~BuffWindows() = default;
    // A question under the title and message keys: cancel closes; confirm closes and
    // runs `onConfirm` (none: confirm only closes).
    virtual void openQuestion(const std::string& titleKey, const std::string& messageKey,
                              std::function<void()> onConfirm) = 0;
    // A gift of one piece of `item`: OK hands it to the player, then runs `onTaken`.
    virtual void openGift(const std::string& item, std::function<void()> onTaken) = 0;
    // Whether a gift window for `item` is open.
    virtual bool giftOpen(const std::string& item) const = 0;
};

}  // namespace game
