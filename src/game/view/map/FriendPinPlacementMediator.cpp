/*
 * Draws a friend's pin and lets the player help its location with one tap. Once the clip is in,
 * completed chooses between the done mark, a touch listener or neither, then draws; each pin
 * update notification draws again. The tap goes from onTouch to the buffs controller, and a
 * successful help ends in the same addDoneMark that completed uses. The mark is a child of the
 * view rather than of the clip, so a redraw leaves it in place.
 */
#include "game/view/map/FriendPinPlacementMediator.h"

#include <algorithm>
#include <string>

#include "game/asset/common/gameLocations/GameLocationAsset.h"
#include "game/asset/uiElements/AnimatedWindowView.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/model/location/GameLocation.h"
#include "game/model/room/buffs/RoomBuffsController.h"
#include "game/notify/NtfUpdateMapPins.h"
#include "game/utils/Links.h"
#include "game/view/map/FriendPinPlacementView.h"
#include "game/view/map/LocationPinView.h"
#include "game/view/map/PinPlacementMediator.h"
#include "game/view/map/PinPlacementView.h"
#include "platform/display/Touch.h"
#include "platform/display/TouchEvent.h"

namespace game {

namespace pd = platform::display;
using pd::DisplayObject;
using pd::DisplayObjectContainer;

namespace {

// Null when the clip is not in or has no child of that name, so each caller tests the result. The
// pointer is not owned.
DisplayObject* part(const FriendPinPlacementView& pin, const std::string& name) {
    const auto& clip = pin.rootClip();
    return clip ? clip->getChildByName(name) : nullptr;
}

bool hasCharacter(const GameLocation& location) {
    return location.locationAsset() && location.locationAsset()->character().has_value();
}

}  // namespace

void FriendPinPlacementMediator::inject(platform::mvc::Injector& in) {
    UIControlMediator::inject(in);
    in.fill(_view, _roomBuffs, _ntfUpdateMapPins);
}

void FriendPinPlacementMediator::completed() {
    UIControlMediator::completed();
    // A pin without a location gets no listener, no subscription and no drawing.
    const auto& location = _view->location();
    if (!location) return;
    const std::vector<std::string> helped = _roomBuffs->getBuffedRoom(_view->friendId());
    if (std::find(helped.begin(), helped.end(), location->locationName()) != helped.end()) {
        addDoneMark();
    } else if (_roomBuffs->availableBuffCount(_view->friendId()) > 0) {
        _touch = _view->addScopedEventListener(pd::TouchEvent::TOUCH, [this](pd::Event& event) {
            onTouch(static_cast<pd::TouchEvent&>(event));
        });
    }
    _pinsUpdated = _ntfUpdateMapPins->add([this] { draw(); });
    draw();
}

// Runs repeatedly on the same clip, so each step has to give the same result when its work is
// already done.
void FriendPinPlacementMediator::draw() {
    const auto& location = _view->location();
    if (!location || !_view->rootClip()) return;
    auto* panel = dynamic_cast<DisplayObjectContainer*>(part(*_view, "bg"));
    PinPlacementMediator::standOn(*_view,
                                  panel ? panel->getChildByName(PinPlacementView::BG_SIMPLE) : nullptr,
                                  _view->placeClip().get());
    const std::string shown =
        hasCharacter(*location) ? PinPlacementView::BG_LAB : PinPlacementView::BG_SIMPLE;
    if (panel) {
        // These two are removed for good, and a later draw finds nothing to remove. The plain
        // background is only ever hidden, because the pin's foot and the done mark are both
        // measured from it.
        for (const char* gone : {PinPlacementView::BG_MINIGAME, PinPlacementView::BG_ANOMALY})
            if (DisplayObject* background = panel->getChildByName(gone)) background->removeFromParent(true);
        for (int i = 0; i < panel->numChildren(); ++i) {
            const auto& background = panel->getChildAt(i);
            background->setVisible(background->name() == shown);
        }
    }
    for (const char* gone : {"img_mode", "img_quest"})
        if (DisplayObject* removed = part(*_view, gone)) removed->removeFromParent(true);
    if (auto* icon = dynamic_cast<DisplayObjectContainer*>(part(*_view, "img_loc"))) {
        // Emptied first, or every redraw would stack another picture on the last.
        icon->removeChildren(0, -1, true);
        icon->addChild(std::make_shared<LocationPinView>(PinPlacementMediator::locationIcon(*location)));
    }
}

void FriendPinPlacementMediator::addDoneMark() {
    // One mark at most, however often this is called.
    if (_doneMark) return;
    _doneMark = std::make_shared<AnimatedWindowView>(Links::QUEST_DONE_ICON, true);
    _doneMark->setTouchable(false);
    // The mark goes to the middle of the plain background's top edge: x 10, width 40 and y 5 give
    // (30, 5). Without that background it keeps its default position.
    if (DisplayObject* simple = [this]() -> DisplayObject* {
            auto* panel = dynamic_cast<DisplayObjectContainer*>(part(*_view, "bg"));
            return panel ? panel->getChildByName(PinPlacementView::BG_SIMPLE) : nullptr;
        }())
        _doneMark->setPosition(simple->x() + simple->width() / 2, simple->y());
    _view->addChild(_doneMark);
}

void FriendPinPlacementMediator::onTouch(pd::TouchEvent& event) {
    const pd::Touch* touch = event.getTouch(_view.get());
    if (!touch) return;
    const pd::Point at{touch->globalX(), touch->globalY()};
    if (touch->phase() == pd::TouchPhase::Began) {
        // Kept in global coordinates, so the distance to the end point still counts when the town
        // moves under the finger.
        _start = at;
        return;
    }
    if (touch->phase() != pd::TouchPhase::Ended) return;
    // A drag of the town is no tap.
    if (!PinPlacementMediator::isPress(_start, at)) return;
    _touch.reset();
    const auto& location = _view->location();
    // A refused help leaves the pin unmarked, and the listener is already gone by then.
    if (location && _roomBuffs->setBuffToRoom(_view->friendId(), location->locationName())) addDoneMark();
}

void FriendPinPlacementMediator::destroy() {
    // The listener and the subscription go first, so neither can call into a pin that is being
    // taken down.
    _touch.reset();
    _pinsUpdated.reset();
    if (_doneMark) {
        _doneMark->removeFromParent(true);
        _doneMark.reset();
    }
    UIControlMediator::destroy();
}

}  // namespace game
