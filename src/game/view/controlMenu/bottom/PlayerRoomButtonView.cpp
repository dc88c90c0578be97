/*
 * Picks the room and map buttons out of the clip when it is set and holds them as plain pointers,
 * which dispose() clears before the base view is disposed of.
 */
#include "game/view/controlMenu/bottom/PlayerRoomButtonView.h"

#include "game/asset/uiElements/UIButton.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/view/screen/BaseScreen.h"

namespace game {

PlayerRoomButtonView::PlayerRoomButtonView() : UIControlView(SOURCE, ITEM, true, false) {
    setName(windowName());
}

void PlayerRoomButtonView::setControlClip(std::shared_ptr<UIClip> clip) {
    UIControlView::setControlClip(std::move(clip));
    UIClip* root = rootClip().get();
    // A missing child, or one that is not a UIButton, leaves the pointer null just as a missing
    // root does.
    _roomButton = root ? dynamic_cast<UIButton*>(root->getChildByName(ROOM_BUTTON)) : nullptr;
    _mapButton = root ? dynamic_cast<UIButton*>(root->getChildByName(MAP_BUTTON)) : nullptr;
}

void PlayerRoomButtonView::dispose() {
    _roomButton = _mapButton = nullptr;
    UIControlView::dispose();
}

void addPlayerRoomButton(BaseScreen& screen, bool profileReady) {
    if (profileReady) screen.addChild(std::make_shared<PlayerRoomButtonView>());
}

}  // namespace game
