/*
 * Builds the panel at the bottom of the screen: scales and places it, fills a scrolling row with
 * one slot per friend, allows the photos in batches and keeps two counters current. The slots and
 * the view's friend list share their indexes, and onFriendChange() relies on that. initialize()
 * fills the row before the photos and arrows are set up, since both work on what fillList()
 * stores. destroy() stops the timer and the scrolling and takes the row down.
 */
#include "game/view/friends/FriendMapBottomMediator.h"

#include <algorithm>

#include "game/asset/common/settings/FriendGlobalAsset.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UIScrollArea.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIShape.h"
#include "game/model/ScreenSize.h"
#include "game/model/room/buffs/RoomBuffsController.h"
#include "game/model/screens/CurrentScreen.h"
#include "game/model/social/FriendsController.h"
#include "game/notify/NtfCurrentFriendChange.h"
#include "game/view/friends/FriendMapBottomView.h"
#include "game/view/friends/FriendMapSlotView.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/display/Sprite.h"

namespace game {

using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;

namespace {

// Takes a plain DisplayObject and casts it, so one result can be the parent in the next call.
// Null, a missing child or a wrong type gives null.
template <class T>
T* child(DisplayObject* parent, const std::string& name) {
    auto* owner = dynamic_cast<DisplayObjectContainer*>(parent);
    return owner ? dynamic_cast<T*>(owner->getChildByName(name)) : nullptr;
}

constexpr const char* ARROWS[] = {"btn_left", "btn_right", "btn_left2", "btn_right2"};

}  // namespace

void FriendMapBottomMediator::inject(platform::mvc::Injector& in) {
    in.fill(_view, _currentScreen, _friends, _roomBuffs, _screenSize, _ntfCurrentFriendChange, _loop);
}

void FriendMapBottomMediator::initialize() {
    DisplayObjectContainer* panel = _view->panel().get();
    // Without a panel nothing is built and no handler is registered.
    if (!panel) return;
    const auto& uiScale = _screenSize->uiScale();
    const float scale = uiScale ? static_cast<float>(uiScale->scaleX()) : 1.0f;
    _view->setScale(scale);
    const float width = panel->width() * scale;
    // Centred across and flush with the bottom edge, both measured after scaling. A panel 400 wide
    // at scale 2 takes 800 of a screen 1000 wide and starts at x 100.
    _view->setPosition((static_cast<float>(_screenSize->currentScreenWidth()) - width) / 2,
                       static_cast<float>(_screenSize->currentScreenHeight()) - panel->height() * scale);

    if (auto* home = child<UIButton>(panel, "btn_smh"))
        _listening.push_back(
            home->onClick().add([this](UIButton*) { _currentScreen->changeLocation(LocationType::MAP); }));
    fillList();
    // The first batch goes at once, and the timer starts only if slots remain. It cancels itself
    // after the batch that reaches the last slot, and the id of 0 tells destroy() that there is
    // nothing to cancel.
    if (allowPhotos())
        _photoStep = _loop->setInterval(
            [this] {
                if (allowPhotos()) return;
                _loop->cancel(_photoStep);
                _photoStep = 0;
            },
            PHOTO_STEP_MS);
    bindArrows();
    drawCounts();
    _listening.push_back(_roomBuffs->propertyChangedSignal.add([this](const std::string& name) {
        if (name == RoomBuffsController::AVAILABLE_BUFF_COUNT ||
            name == RoomBuffsController::FRIEND_VISIT_COUNT)
            drawCounts();
    }));
    _listening.push_back(_ntfCurrentFriendChange->add([this](const std::string& id) { onFriendChange(id); }));
}

void FriendMapBottomMediator::fillList() {
    auto* list = child<UIScrollArea>(_view->panel().get(), "friends_list");
    if (!list) return;
    _scroll = list->scroll();
    const auto* bounds = dynamic_cast<const UIShape*>(list->getChildByName("panel_bounds"));
    // The arrows take their step from this width; without the shape, the list's own width is used.
    _viewWidth = bounds ? bounds->rectangle().width : list->width();
    if (_scroll && bounds) {
        const platform::display::Rect& area = bounds->rectangle();
        _scroll->setPosition(area.x, area.y);
        _scroll->setSize(area.width, area.height);
    }
    _holder = std::make_shared<platform::display::Sprite>();
    _holder->setName("friend_slots");
    const auto& friends = _view->friends();
    for (size_t i = 0; i < friends.size(); ++i) {
        // A null entry gets a slot too, which keeps the slot indexes equal to those of the friend
        // list.
        auto slot = std::make_shared<FriendMapSlotView>(friends[i]);
        // With a step of 100 the third slot starts at 200, and the content of three slots is 300
        // wide.
        slot->setX(static_cast<float>(i) * FriendMapBottomView::SLOT_STEP);
        _slots.push_back(slot);
        _holder->addChild(slot);
    }
    list->addContainer(_holder);
    if (_scroll) {
        _scroll->setVerticalScrollPolicy(platform::controls::ScrollPolicy::Off);
        _scroll->setContentSize(static_cast<float>(friends.size()) * FriendMapBottomView::SLOT_STEP,
                                FriendMapSlotView::SLOT_HEIGHT);
    }
}

// Answers whether slots are still waiting. With 12 slots and batches of 5, three calls allow 5, 5
// and 2 and answer true, true and false. _photosAllowed carries over between calls, so no slot is
// passed twice; an empty row answers false.
bool FriendMapBottomMediator::allowPhotos() {
    const size_t end = std::min(_slots.size(), _photosAllowed + PHOTOS_PER_STEP);
    for (; _photosAllowed < end; ++_photosAllowed) _slots[_photosAllowed]->allowPhoto();
    return _photosAllowed < _slots.size();
}

void FriendMapBottomMediator::bindArrows() {
    DisplayObjectContainer* panel = _view->panel().get();
    // A row shorter than ARROWS_FROM hides the arrows and gives them no click handlers.
    const bool arrows = _view->friends().size() >= ARROWS_FROM;
    for (const char* name : ARROWS)
        if (auto* arrow = child<UIButton>(panel, name)) arrow->setVisible(arrows);
    if (!arrows) return;
    const auto bind = [&](const char* name, std::function<void()> action) {
        if (auto* arrow = child<UIButton>(panel, name))
            _listening.push_back(arrow->onClick().add([action = std::move(action)](UIButton*) { action(); }));
    };
    // One press moves a third of the visible width, 300 for a width of 900; scrollTo() keeps the
    // target within the row.
    bind("btn_left", [this] { scrollBy(-_viewWidth / 3); });
    bind("btn_right", [this] { scrollBy(_viewWidth / 3); });
    bind("btn_left2", [this] { scrollTo(0); });
    bind("btn_right2", [this] {
        // The end is asked for at the click, not stored when the arrows are bound.
        if (_scroll) scrollTo(_scroll->maxHorizontalScrollPosition());
    });
}

void FriendMapBottomMediator::scrollBy(float delta) {
    if (_scroll) scrollTo(_scroll->horizontalScrollPosition() + delta);
}

void FriendMapBottomMediator::scrollTo(float position) {
    if (!_scroll) return;
    // The inner max keeps the upper limit from falling below 0, because std::clamp needs its
    // limits in order. With a maximum of 500, a request for 620 goes to 500 and one for -40 goes
    // to 0.
    const float target = std::clamp(position, 0.0f, std::max(0.0f, _scroll->maxHorizontalScrollPosition()));
    _scroll->scrollToPosition(target, _scroll->verticalScrollPosition(), SCROLL_SECONDS);
}

void FriendMapBottomMediator::drawCounts() {
    DisplayObjectContainer* panel = _view->panel().get();
    if (auto* text = child<UITextField>(child<DisplayObject>(panel, "help_count"), "txt"))
        text->setText(std::to_string(_roomBuffs->availableBuffCount(_view->friendId())));
    if (auto* text = child<UITextField>(child<DisplayObject>(panel, "visit_count"), "txt"))
        text->setText(std::to_string(_roomBuffs->friendVisitCount()));
}

// The friend being left takes the slot of the friend now shown: going from A to B puts A where B
// stood. If B is not in the row, only the id and the counts change.
void FriendMapBottomMediator::onFriendChange(const std::string& friendId) {
    const std::string previous = _view->friendId();
    if (friendId == previous) return;
    // Set before drawCounts(), which asks for the buffs of the view's friendId(). `previous` is a
    // copy, so the old id is still there for the lookup below.
    _view->setFriendId(friendId);
    drawCounts();
    const auto shownBefore = _friends->getFriendAsset(previous);
    const auto& friends = _view->friends();
    for (size_t i = 0; i < friends.size(); ++i) {
        if (!friends[i] || friends[i]->id() != friendId) continue;
        _view->replaceFriend(i, shownBefore);
        // The list entry and its slot change together. The check covers a row that was not built
        // because the panel has no "friends_list".
        if (i < _slots.size()) _slots[i]->resetFriend(shownBefore);
        break;
    }
}

void FriendMapBottomMediator::destroy() {
    // The timer's lambda holds a bare `this`, so it must not outlive the mediator.
    if (_photoStep) _loop->cancel(_photoStep);
    _photoStep = 0;
    _listening.clear();
    // Scrolling stops before the slots and their holder are taken away.
    if (_scroll) _scroll->stopScrolling();
    _slots.clear();
    if (_holder) {
        _holder->removeFromParent(true);
        _holder.reset();
    }
    _scroll.reset();
}

}  // namespace game
