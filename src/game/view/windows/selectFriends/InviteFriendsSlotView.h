#pragma once

#include <memory>
#include <string>

#include "game/asset/uiElements/UIControlView.h"
#include "platform/mvc/Signal.h"

namespace game {

class FriendGlobalAsset;

// One friend of the send-to-friends window (the pack's "friend_item"), drawn narrowed to
// 0.8 of its width. Setting its mark tells the marked signal, also when it stays the same.
class InviteFriendsSlotView : public UIControlView {
public:
    static constexpr const char* LIBRARY_ITEM = "friend_item";
    static constexpr float ITEM_SCALE = 0.8f;
    static constexpr float ITEM_WIDTH = 420;
    static constexpr float ITEM_HEIGHT = 170;
    static constexpr float REAL_ITEM_HEIGHT = 175;
    using MarkedSignal = platform::mvc::Signal<const std::string&, bool>;

    explicit InviteFriendsSlotView(std::shared_ptr<FriendGlobalAsset> friendAsset);

    const std::shared_ptr<FriendGlobalAsset>& friendAsset() const { return _friend; }
    bool marked() const { return _marked; }
    void setMarked(bool value);
    MarkedSignal& markedSignal() { return _markedSignal; }

    float width() override { return ITEM_WIDTH * ITEM_SCALE; }
    float height() override { return ITEM_HEIGHT; }

private:
    std::shared_ptr<FriendGlobalAsset> _friend;
    bool _marked = false;
    MarkedSignal _markedSignal;
};

}  // namespace game
