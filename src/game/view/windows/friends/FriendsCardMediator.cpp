/*
 * Fills the two kinds of friend card and answers their buttons; both use the same clip, so the
 * invite card hides what only a playing friend has and recaptions the visit button. Each mediator
 * gets its services in inject, then fills the clip in completed, which stops after the base step
 * without a clip or data. The playing friend's card also listens to FriendsController, whose
 * selected friend is the state these cards share: a press on the call button only sets it, and the
 * cards redraw that button from the signal.
 */
#include "game/view/windows/friends/FriendsCardMediator.h"

#include <algorithm>
#include <string>

#include "game/asset/common/settings/FriendGlobalAsset.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UIImage.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/model/binding/BindingDeclarations.h"
#include "game/model/screens/CurrentScreen.h"
#include "game/model/social/FriendsController.h"
#include "game/model/social/SocialController.h"
#include "game/model/social/interfaces/ISocialProfile.h"
#include "game/model/text/LocalizationController.h"
#include "game/model/windows/WindowsList.h"
#include "game/view/utils/RoundPhoto.h"
#include "game/view/windows/friends/FriendsCardView.h"
#include "platform/core/Random.h"
#include "platform/core/Value.h"
#include "platform/display/DisplayObjectContainer.h"

namespace game {

using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;

namespace {

// A null parent is accepted and gives null, so lookups can be nested without checks between them,
// as with "info_field" and the texts inside it.
template <class T>
T* child(DisplayObject* parent, const std::string& name) {
    auto* owner = dynamic_cast<DisplayObjectContainer*>(parent);
    return owner ? dynamic_cast<T*>(owner->getChildByName(name)) : nullptr;
}

void hide(DisplayObject* object) {
    if (object) object->setVisible(false);
}

}  // namespace

// The product is cut to a whole number: with 5 icons a fraction of 0.5 gives 2.5 and so index 2.
// The clamp keeps a fraction of 1.0, which gives 5, at the last index 4. An empty group gives -1,
// which matches no child.
int32_t FriendsCardMediator::talentIconIndex(int32_t count, double fraction) {
    if (count <= 0) return -1;
    return std::clamp(static_cast<int32_t>(fraction * count), 0, count - 1);
}

void FriendsCardMediator::inject(platform::mvc::Injector& in) {
    UIControlMediator::inject(in);
    in.fill(_view, _friends, _windowsList, _currentScreen, _random);
}

void FriendsCardMediator::declareBindings(BindingDeclarations& table) const {
    UIControlMediator::declareBindings(table);
    table.binding("btn_call_onClick", &FriendsCardMediator::btn_call_onClick);
    table.binding("btn_visit_onClick", &FriendsCardMediator::btn_visit_onClick);
}

void FriendsCardMediator::completed() {
    UIControlMediator::completed();
    DisplayObject* clip = controlClip().get();
    const auto& entry = _view->entry();
    if (!clip || !entry) return;
    if (auto* photo = child<UIImage>(clip, "friend_image"))
        showRoundPhoto(*photo, entry->avatarURL(), "friend card");
    if (auto* icons = child<DisplayObjectContainer>(clip, "talent_ico")) {
        const int32_t shown = talentIconIndex(icons->numChildren(), _random->next());
        // Each icon is set, not just the chosen one, so the others are hidden whatever the clip
        // showed before.
        for (int i = 0; i < icons->numChildren(); ++i) icons->getChildAt(i)->setVisible(i == shown);
    }
    DisplayObject* info = child<DisplayObject>(clip, "info_field");
    if (auto* name = child<UITextField>(info, "name_txt")) name->setText(entry->displayName());
    if (auto* level = child<UITextField>(info, "lvl_txt_2")) level->setText(std::to_string(entry->level()));
    hide(child<DisplayObject>(clip, "favorites_btn"));
    // Kept in _selection so that destroy can end it. A choice made on another card also arrives
    // here and lifts the dimming from this one.
    _selection = _friends->changePropertySignal.add([this](const std::string& name) {
        if (name == FriendsController::SET_FRIEND) drawCallButton();
    });
    drawCallButton();
}

// Uses the entry without a check, because completed returns before the first call and the
// subscription when there is none.
void FriendsCardMediator::drawCallButton() {
    auto* call = child<UIButton>(controlClip().get(), "btn_call");
    if (!call) return;
    const std::string& id = _view->entry()->id();
    call->setVisible(_friends->friendCanBeCalled(id));
    const auto selected = _friends->getSelectedFriend();
    const bool chosen = selected && selected->id() == id;
    call->setAlpha(chosen ? DIMMED : 1.0f);
    // The chosen friend's button no longer takes touches, so the same friend is not chosen twice.
    call->setTouchable(!chosen);
}

void FriendsCardMediator::btn_call_onClick(UIButton*) {
    _friends->setSelectedFriend(_view->entry()->id());
}

void FriendsCardMediator::btn_visit_onClick(UIButton*) {
    // Held here: closing the windows ends this card.
    const auto screen = _currentScreen;
    // The id is put into the data before the windows close, since the view may be gone afterwards.
    platform::core::Value data = platform::core::Value::object();
    data.set("id", _view->entry()->id());
    _windowsList->closeAllWindows();
    screen->changeLocation(LocationType::FRIEND_MAP, ScreenData(data));
}

void FriendsCardMediator::destroy() {
    _selection.reset();
    UIControlMediator::destroy();
}

void FriendsCardIviteMediator::inject(platform::mvc::Injector& in) {
    UIControlMediator::inject(in);
    in.fill(_view, _social);
}

void FriendsCardIviteMediator::declareBindings(BindingDeclarations& table) const {
    UIControlMediator::declareBindings(table);
    table.binding("btn_visit_onClick", &FriendsCardIviteMediator::btn_visit_onClick);
}

void FriendsCardIviteMediator::completed() {
    UIControlMediator::completed();
    DisplayObject* clip = controlClip().get();
    const auto& profile = _view->profile();
    if (!clip || !profile) return;
    if (auto* photo = child<UIImage>(clip, "friend_image"))
        showRoundPhoto(*photo, profile->photo(), "invite card");
    DisplayObject* info = child<DisplayObject>(clip, "info_field");
    if (auto* name = child<UITextField>(info, "name_txt")) name->setText(profile->nameFull());
    for (const char* hidden : {"favorites_btn", "talent_ico", "btn_call"})
        hide(child<DisplayObject>(clip, hidden));
    for (const char* hidden : {"lvl_txt_1", "lvl_txt_2"}) hide(child<DisplayObject>(info, hidden));
    if (auto* invite = child<UIButton>(clip, "btn_visit")) {
        // The text may arrive after the card has gone, so the callback holds the button weakly and
        // does nothing when it no longer exists.
        const std::weak_ptr<DisplayObject> weak = invite->sharedSelf();
        LocalizationController::addLocalizationReady(INVITE_TITLE, [weak](const std::string& text) {
            if (const auto button = std::dynamic_pointer_cast<UIButton>(weak.lock())) button->setLabel(text);
        });
    }
}

void FriendsCardIviteMediator::btn_visit_onClick(UIButton*) {
    _social->inviteFriend(_view->profile()->vid());
}

}  // namespace game
