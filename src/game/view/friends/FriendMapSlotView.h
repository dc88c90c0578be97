#pragma once

#include <memory>

#include "game/asset/uiElements/UIControlView.h"
#include "platform/mvc/Signal.h"

namespace game {

class FriendGlobalAsset;

// One friend of the strip on a friend's map: name, level and round photo. The slot is drawn
// a little smaller than its item and 2 units lower, in the 148 by 118 it takes in the strip.
// Its photo loads once the strip lets it (a long strip lets its photos load a few at a time).
class FriendMapSlotView : public UIControlView {
public:
    static constexpr const char* LIBRARY_ITEM = "friend_slot";
    static constexpr float SLOT_SCALE = 0.94f;
    static constexpr float SLOT_DROP = 2;
    static constexpr float SLOT_WIDTH = 148;
    static constexpr float SLOT_HEIGHT = 118;

    explicit FriendMapSlotView(std::shared_ptr<FriendGlobalAsset> friendAsset);

    const std::shared_ptr<FriendGlobalAsset>& friendAsset() const { return _friend; }
    // Shows another friend in the slot.
    void resetFriend(std::shared_ptr<FriendGlobalAsset> friendAsset);
    platform::mvc::Signal<>& friendChanged() { return _friendChanged; }
    bool photoAllowed() const { return _photoAllowed; }
    // Lets the photo load, and redraws the slot.
    void allowPhoto();

private:
    std::shared_ptr<FriendGlobalAsset> _friend;
    bool _photoAllowed = false;
    platform::mvc::Signal<> _friendChanged;
};

}  // namespace game
