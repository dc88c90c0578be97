/*
 * Builds the room's layer tree once in the constructor and fills it later through setBG and
 * setClip, which don't depend on each other's order.
 */
#include "game/view/playerRoom/PlayerRoomView.h"

#include "game/asset/xmlui/UIClip.h"
#include "game/view/utils/ScaleType.h"

namespace game {

namespace pd = platform::display;

PlayerRoomView::PlayerRoomView()
    : ScreenContent(false),
      _contentContainer(std::make_shared<pd::Sprite>()),
      _decorLayer(std::make_shared<pd::Sprite>()),
      _controlLayer(std::make_shared<pd::Sprite>()) {
    setName("player_room_content");
    setScaleType(ScaleType::MAX);
    _contentContainer->setName("content_container");
    _decorLayer->setName("decor_layer");
    _controlLayer->setName("control_layer");
    _contentContainer->addChild(_decorLayer);
    _contentContainer->addChild(_controlLayer);
    addClip(_contentContainer);
}

PlayerRoomView::~PlayerRoomView() = default;

void PlayerRoomView::setBG(std::shared_ptr<pd::DisplayObject> back) {
    if (_bg) _bg->removeFromParent();
    _bg = std::move(back);
    // Index 0 puts the background beneath whatever content() already holds, so it may arrive after
    // the clip.
    if (_bg) content()->addChildAt(_bg, 0);
}

void PlayerRoomView::setClip(std::shared_ptr<UIClip> clip) {
    _clip = std::move(clip);
    // Cleared before the null check, so that a null clip, or one without the panel, leaves no
    // decor from the earlier clip.
    _decor.reset();
    if (!_clip) return;
    if (auto* decor = dynamic_cast<pd::DisplayObjectContainer*>(_clip->getChildByName(DECOR)))
        _decor = std::static_pointer_cast<pd::DisplayObjectContainer>(decor->sharedSelf());
    if (pd::DisplayObject* panel = _clip->getChildByName(CONTROL_PANEL)) {
        // A shared owner is held here while the panel moves from the clip to the control layer.
        const auto held = panel->sharedSelf();
        _controlLayer->addChild(held);
    }
}

void PlayerRoomView::dispose() {
    if (_clip) _clip->dispose();
    _clip.reset();
    _decor.reset();
    _bg.reset();
    ScreenContent::dispose();
}

}  // namespace game
