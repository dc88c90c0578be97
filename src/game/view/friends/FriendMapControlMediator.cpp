/*
 * Fills the visit panel once its clip is in, then keeps it current through two signals: one for
 * the player's experience, one for the friend on show. The view holds the current friend's id, and
 * the drawing and reward code read it from there, so a switch must update the view before anything
 * else. The children of the clip are looked up by name on each use, and a missing one is skipped.
 * The strip is built here from the clip's own bottom panel and is taken down again in destroy().
 */
#include "game/view/friends/FriendMapControlMediator.h"

#include <vector>

#include "game/asset/common/settings/FriendGlobalAsset.h"
#include "game/asset/uiElements/UIImage.h"
#include "game/asset/uiElements/UIProgressBar.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/model/ScreenSize.h"
#include "game/model/profile/UserExpirience.h"
#include "game/model/profile/UserLevel.h"
#include "game/model/room/buffs/RoomBuffsController.h"
#include "game/model/social/FriendsController.h"
#include "game/model/social/SocialController.h"
#include "game/model/windows/WindowsList.h"
#include "game/notify/NtfCurrentFriendChange.h"
#include "game/view/friends/FriendMapBottomView.h"
#include "game/view/friends/FriendMapControlView.h"
#include "game/view/utils/RoundPhoto.h"
#include "game/view/windows/friends/VisitRewardWindowView.h"
#include "platform/core/Value.h"
#include "platform/display/DisplayObjectContainer.h"

namespace game {

using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;

namespace {

// Gives null when the parent is null, is no container or has no such container child, so lookups
// can be nested without a check at each level.
DisplayObjectContainer* container(DisplayObject* parent, const std::string& name) {
    auto* owner = dynamic_cast<DisplayObjectContainer*>(parent);
    return owner ? dynamic_cast<DisplayObjectContainer*>(owner->getChildByName(name)) : nullptr;
}

template <class T>
T* child(DisplayObject* parent, const std::string& name) {
    auto* owner = dynamic_cast<DisplayObjectContainer*>(parent);
    return owner ? dynamic_cast<T*>(owner->getChildByName(name)) : nullptr;
}

void hide(DisplayObject* object) {
    if (object) object->setVisible(false);
}

void drawPhoto(DisplayObject* panel, const std::string& source) {
    if (auto* photo = child<UIImage>(child<DisplayObject>(panel, "ava"), "image"))
        showRoundPhoto(*photo, source, "friend map");
}

// The bar's fill and its text are separate figures: the value moves within minimum and maximum,
// while the text shows the level. With 100, 300, 150 and level 4, the bar stands at 150 between
// 100 and 300 and reads "4".
void drawBar(DisplayObject* panel, const std::string& name, double minimum, double maximum, double value,
             int32_t level) {
    auto* bar = child<UIProgressBar>(panel, name);
    if (!bar) return;
    bar->setMinimum(minimum);
    bar->setMaximum(maximum);
    bar->setValue(value);
    if (auto* text = child<UITextField>(bar, "txt")) text->setText(std::to_string(level));
}

}  // namespace

void FriendMapControlMediator::inject(platform::mvc::Injector& in) {
    UIControlMediator::inject(in);
    in.fill(_view, _friends, _roomBuffs, _social, _experience, _level, _screenSize, _windowsList,
            _ntfCurrentFriendChange, _loop);
}

void FriendMapControlMediator::completed() {
    UIControlMediator::completed();
    placePanels();
    drawOwnPanel();
    drawFriendPanel();
    openRewardIfDue();

    DisplayObject* root = controlClip().get();
    if (DisplayObjectContainer* panel = container(root, "bot_panel")) {
        std::vector<std::shared_ptr<FriendGlobalAsset>> others;
        // The friend on show is left out, and the others keep the order of the controller's list.
        for (const auto& friendAsset : _friends->friendsGlobalAssets())
            if (friendAsset->id() != _view->friendId()) others.push_back(friendAsset);
        // The static cast holds because container() has already found the panel by a dynamic cast.
        // The shared pointer keeps the panel alive while it moves from the clip to the strip.
        _bottom = std::make_shared<FriendMapBottomView>(
            std::static_pointer_cast<DisplayObjectContainer>(panel->sharedSelf()), _view->friendId(),
            std::move(others));
        _view->addChild(_bottom);
    }
    _friendChange =
        _ntfCurrentFriendChange->add(_life.guard([this](const std::string& id) { onFriendChange(id); }));
}

void FriendMapControlMediator::placePanels() {
    DisplayObject* root = controlClip().get();
    const auto& uiScale = _screenSize->uiScale();
    const float scale = uiScale ? static_cast<float>(uiScale->scaleX()) : 1.0f;
    if (DisplayObject* own = child<DisplayObject>(root, "user_panel")) {
        own->setScale(scale);
        own->setPosition(0, 0);
    }
    if (DisplayObject* friendPanel = child<DisplayObject>(root, "friend_panel")) {
        friendPanel->setScale(scale);
        // The panel sits flush with the right edge, so its scale is set before its width is read.
        // On a screen 1000 wide, a panel 300 wide lands at x 700.
        friendPanel->setPosition(static_cast<float>(_screenSize->currentScreenWidth()) - friendPanel->width(),
                                 0);
    }
    hide(child<DisplayObject>(container(root, "friends_room_panel"), "btn_friends_room"));
    for (const char* hidden : {"wish_panel", "top_bg", "left_bg", "right_bg"})
        hide(child<DisplayObject>(root, hidden));
}

void FriendMapControlMediator::drawOwnPanel() {
    DisplayObject* own = child<DisplayObject>(controlClip().get(), "user_panel");
    if (!own) return;
    if (auto* name = child<UITextField>(own, "name_txt")) name->setText(_social->userFullName());
    drawPhoto(own, _social->userPhoto());
    hide(child<DisplayObject>(own, "progress_rep"));
    drawOwnExperience();
    // Whichever property changes, the bar is redrawn whole. The listener is added only when the
    // clip has a player panel to draw on.
    _experienceChanged = _experience->propertyChangedSignal().add(
        _life.guard([this](INotifyPropertyChanged*, const std::string&, const platform::core::Value&) {
            drawOwnExperience();
        }));
}

void FriendMapControlMediator::drawOwnExperience() {
    // The panel is looked up afresh on each change. Without one, drawBar() finds no bar and does
    // nothing.
    DisplayObject* own = child<DisplayObject>(controlClip().get(), "user_panel");
    drawBar(own, "progress_exp", _level->experienceCurrentLevel(), _level->experienceNextLevel(),
            _experience->experience(), _level->level());
}

void FriendMapControlMediator::drawFriendPanel() {
    DisplayObject* panel = child<DisplayObject>(controlClip().get(), "friend_panel");
    if (!panel) return;
    const auto friendAsset = _friends->getFriendAsset(_view->friendId());
    const platform::core::Value profile = _friends->getFriendData(_view->friendId()).get("profile");
    // A friend without an asset still gets a level, taken from the profile, but an empty name and
    // photo source.
    const int32_t level = friendAsset ? friendAsset->level() : profile.get("level").toInt32();
    if (auto* name = child<UITextField>(panel, "name_txt"))
        name->setText(friendAsset ? friendAsset->displayName() : std::string());
    drawPhoto(panel, friendAsset ? friendAsset->avatarURL() : std::string());
    // Experience comes from the profile in both cases, and anything but a number counts as 0. The
    // bar runs from 0 to the experience for the friend's level, unlike the player's, which starts
    // at the current level's own minimum.
    const double experience = profile.get("experience").isNumber() ? profile.get("experience").asNumber() : 0;
    drawBar(panel, "friend_progress_exp", 0, _level->getExperienceForLevel(level), experience, level);
    hide(child<DisplayObject>(panel, "progress_rep"));
}

// Asks about the friend on show at the moment of the call, so the delayed call checks again
// whether the visit still has a buff.
void FriendMapControlMediator::openRewardIfDue() {
    if (_roomBuffs->hasBuffForVisit(_view->friendId()))
        _windowsList->addWindow(std::make_shared<VisitRewardWindowView>(_view->friendId()));
}

void FriendMapControlMediator::onFriendChange(const std::string& friendId) {
    if (friendId == _view->friendId()) return;
    // The view takes the new id first, because drawFriendPanel() and the delayed openRewardIfDue()
    // read it from there.
    _view->switchTo(friendId);
    drawFriendPanel();
    // Comes before the early return, so a pending window is dropped even when the new friend has
    // no reward. If B is chosen and C 100 ms later, B's timer is cancelled and C's, if due, waits
    // its own full 250 ms.
    cancelReward();
    if (!_roomBuffs->hasBuffForVisit(friendId)) return;
    _reward = _loop->setTimeout(_life.guard([this] {
        // The timer has fired, so its handle is cleared and a later cancelReward() has nothing to
        // cancel.
        _reward = 0;
        openRewardIfDue();
    }),
                                REWARD_DELAY_MS);
}

// A zero handle means that no timer is pending, so this may be called at any time and more than
// once.
void FriendMapControlMediator::cancelReward() {
    if (_reward) _loop->cancel(_reward);
    _reward = 0;
}

void FriendMapControlMediator::destroy() {
    cancelReward();
    _life.renew();
    _friendChange.reset();
    _experienceChanged.reset();
    // The strip was added to the view and not to the clip, so it is removed here explicitly,
    // before the base class tears down the rest.
    if (_bottom) {
        _bottom->removeFromParent(true);
        _bottom.reset();
    }
    UIControlMediator::destroy();
}

}  // namespace game
