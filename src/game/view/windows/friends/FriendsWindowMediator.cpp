/*
 * Runs the friends window: three tabs, a search and pages of cards. fill gathers a tab's entries
 * into _full, which the search works over; _shown is a copy of it or the search's result, and
 * _first is the index in _shown where the page starts. A change of tab, result or page ends with
 * setPaging for the arrows and showPage for the cards, which are rebuilt each time. completed sets
 * up the search, the card container and the panel buttons before the first fill, and destroy takes
 * them down again.
 */
#include "game/view/windows/friends/FriendsWindowMediator.h"

#include <algorithm>
#include <set>

#include "game/asset/common/settings/FriendGlobalAsset.h"
#include "game/asset/uiElements/ISearchable.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UIScrollArea.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/asset/xmlui/UIShape.h"
#include "game/model/binding/BindingDeclarations.h"
#include "game/model/social/FriendsController.h"
#include "game/model/social/SocialBuffs.h"
#include "game/model/social/SocialController.h"
#include "game/model/social/interfaces/ISocial.h"
#include "game/model/social/interfaces/ISocialProfile.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/model/windows/WindowsList.h"
#include "game/notify/NtfTutorialStepRequest.h"
#include "game/view/settings/SettingsWindowView.h"
#include "game/view/utils/SearchController.h"
#include "game/view/windows/friends/FriendsCardView.h"
#include "game/view/windows/friends/FriendsWindowView.h"
#include "platform/controls/ControlsInput.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/core/Clock.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

namespace game {

using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;

namespace {

template <class T>
T* child(DisplayObject* parent, const std::string& name) {
    auto* owner = dynamic_cast<DisplayObjectContainer*>(parent);
    return owner ? dynamic_cast<T*>(owner->getChildByName(name)) : nullptr;
}

void show(DisplayObject* object, bool visible) {
    if (object) object->setVisible(visible);
}

// Local midnight `days` before today.
int64_t midnightDaysAgo(const platform::core::Clock& clock, int days) {
    platform::core::LocalTime local = clock.localNow();
    // Counting calendar days rather than spans of 24 hours keeps the result at local midnight
    // across a clock change. Early in a month the day falls to zero or below, for instance 3 - 7 =
    // -4, and fromLocal is left to carry it into the month before.
    local.day -= days;
    local.hour = 0;
    local.minute = 0;
    local.second = 0;
    local.millisecond = 0;
    return clock.fromLocal(local);
}

}  // namespace

// Lists each sender once, in the order of their first recent buff, so one who sent three buffs
// takes one place. A time stamp equal to sinceMs still counts. Senders not among the known friends
// are left out.
std::vector<std::shared_ptr<FriendGlobalAsset>> FriendsWindowMediator::guestsOf(
    const std::vector<std::shared_ptr<SocialBuff>>& buffs,
    const std::vector<std::shared_ptr<FriendGlobalAsset>>& known, int64_t sinceMs) {
    std::vector<std::shared_ptr<FriendGlobalAsset>> guests;
    std::set<std::string> listed;
    for (const auto& buff : buffs) {
        if (!buff || buff->timeStamp < sinceMs || listed.count(buff->sender)) continue;
        const auto found = std::find_if(known.begin(), known.end(),
                                        [&](const auto& each) { return each && each->id() == buff->sender; });
        if (found == known.end()) continue;
        listed.insert(buff->sender);
        guests.push_back(*found);
    }
    return guests;
}

// With the facebook flag a profile with game data stays in the list and hasGameData is not asked;
// without it such a friend already plays and is left out. The order of the profiles is kept.
std::vector<std::shared_ptr<ISocialProfile>> FriendsWindowMediator::invitableOf(
    const std::vector<std::shared_ptr<ISocialProfile>>& profiles, bool facebook,
    const std::function<bool(const std::string&)>& hasGameData) {
    std::vector<std::shared_ptr<ISocialProfile>> out;
    for (const auto& profile : profiles)
        if (profile && profile->canInvite() && (facebook || !hasGameData(profile->vid())))
            out.push_back(profile);
    return out;
}

FriendsWindowMediator::FriendsWindowMediator() = default;
FriendsWindowMediator::~FriendsWindowMediator() = default;

void FriendsWindowMediator::inject(platform::mvc::Injector& in) {
    BaseWindowMediator::inject(in);
    in.fill(_view, _friends, _social, _socialBuffs, _ntfTutorialStepRequest, _audio, _windows, _clock);
    if (in.hasMapping<platform::controls::ControlsInput>())
        _input = in.getInstance<platform::controls::ControlsInput>();
}

void FriendsWindowMediator::initialize() {
    BaseWindowMediator::initialize();
    deactivateTutorStepForUnlockScreen(BASE_TUTORIAL);
}

void FriendsWindowMediator::declareBindings(BindingDeclarations& table) const {
    BaseWindowMediator::declareBindings(table);
    table.binding("btn_close_onClick", &FriendsWindowMediator::btn_close_onClick);
    table.binding("btn_prev_onClick", &FriendsWindowMediator::btn_prev_onClick);
    table.binding("btn_next_onClick", &FriendsWindowMediator::btn_next_onClick);
    table.binding("btn_friend_onClick", &FriendsWindowMediator::btn_friend_onClick);
    table.binding("btn_guest_onClick", &FriendsWindowMediator::btn_guest_onClick);
    table.binding("btn_connect_onClick", &FriendsWindowMediator::btn_connect_onClick);
}

// The order matters: _full must exist before fill, which clears it in place, and _shown must be
// copied from it before setPaging and showPage read it. The window is shown last, with its first
// page in place.
void FriendsWindowMediator::completed() {
    BaseWindowMediator::completed();
    DisplayObject* clip = controlClip().get();
    if (auto* panel = child<DisplayObjectContainer>(clip, "search_panel")) {
        // Without the game's text entry the field takes no typing, but the search runs.
        if (!_input && _view->stage())
            _input = std::make_shared<platform::controls::ControlsInput>(*_view->stage());
        if (_input) {
            _search = std::make_shared<SearchController>(
                std::static_pointer_cast<DisplayObjectContainer>(panel->sharedSelf()), *_input);
            _searched = _search->propertyChangedSignal().add([this](const std::any& value) {
                if (const auto* found = std::any_cast<SearchController::Entries>(&value)) onSearch(*found);
            });
        }
    }
    if (auto* list = child<UIScrollArea>(clip, "friend_list")) {
        _cards = std::make_shared<platform::display::Sprite>();
        _cards->setName("friend_cards");
        list->addContainer(_cards);
        if (const auto& scroll = list->scroll()) {
            scroll->setVerticalScrollPolicy(platform::controls::ScrollPolicy::Off);
            if (const UIShape* bounds = list->boundsShape())
                scroll->setSize(bounds->rectangle().width, bounds->rectangle().height);
        }
    }
    // Two buttons share the name "btn_invite" (the tab and the no-friend panel's), and the
    // no-visits panel's "btn_visit" shares its name with the cards': each is bound here.
    const auto bind = [this](UIButton* button, void (FriendsWindowMediator::*handler)(UIButton*)) {
        // Missing buttons are skipped. The connections are kept in _panelButtons so that destroy
        // can drop them while this object still exists.
        if (button)
            _panelButtons.push_back(
                button->onClick().add([this, handler](UIButton* b) { (this->*handler)(b); }));
    };
    bind(child<UIButton>(child<DisplayObject>(clip, "tab_panel"), "btn_invite"),
         &FriendsWindowMediator::btn_invite_onClick);
    bind(child<UIButton>(child<DisplayObject>(clip, "no_friend_panel"), "btn_invite"),
         &FriendsWindowMediator::btn_invite_onClick);
    bind(child<UIButton>(child<DisplayObject>(clip, "no_friend_visits_panel"), "btn_visit"),
         &FriendsWindowMediator::btn_visit_onClick);
    show(child<DisplayObject>(clip, "no_connect_panel"), false);
    show(child<DisplayObject>(clip, "no_friend_panel"), false);
    _full = std::make_shared<std::vector<std::shared_ptr<ISearchable>>>();
    fill(Tab::Friends);
    _shown = *_full;
    show(child<DisplayObject>(clip, "no_friend_visits_panel"), false);
    DisplayObject* tabs = child<DisplayObject>(clip, "tab_panel");
    for (const auto& [name, selected] :
         {std::pair{"btn_friend", true}, {"btn_guest", false}, {"btn_invite", false}})
        if (auto* button = child<UIButton>(tabs, name)) button->setSelected(selected);
    show(child<DisplayObject>(tabs, "btn_invite"), _social->isInited());
    setPaging();
    if (_search) _search->setArrayToSearch(_full);
    showPage();
    showWindow();
}

// Replaces the contents of _full without making a new vector, because the search is given that
// same object. It leaves _shown and _first to the caller, which must renew them before showing a
// page. It can also put up the panel that explains an empty tab, so switchTo hides the two
// no-friend panels before calling it, not after.
void FriendsWindowMediator::fill(Tab tab) {
    _tab = tab;
    DisplayObject* clip = controlClip().get();
    _full->clear();
    switch (tab) {
        case Tab::Friends: {
            for (const auto& each : _friends->friendsGlobalAssets()) _full->push_back(each);
            // Without friends the social network decides the panel: the no-friend one, with its
            // invite button, when it is initialised, else the one about connecting.
            if (_full->empty())
                show(child<DisplayObject>(clip, _social->isInited() ? "no_friend_panel" : "no_connect_panel"),
                     true);
            return;
        }
        case Tab::Guests: {
            show(child<DisplayObject>(clip, "no_connect_panel"), false);
            const auto& buffs = _socialBuffs->buffs();
            if (buffs.empty()) {
                show(child<DisplayObject>(clip, "no_friend_visits_panel"), true);
                return;
            }
            const int64_t since = midnightDaysAgo(*_clock, GUEST_DAYS);
            for (const auto& each : guestsOf(buffs, _friends->friendsGlobalAssets(), since))
                _full->push_back(each);
            return;
        }
        case Tab::Invite: {
            show(child<DisplayObject>(clip, "no_connect_panel"), false);
            const auto adapter = _social->socialAdapter();
            if (!adapter) return;
            const bool facebook = adapter->platformKey() == "fb";
            const auto friends = _friends;
            // A friend counts as having game data when FriendsController gives anything but
            // undefined for the id.
            for (const auto& each : invitableOf(
                     adapter->friendsInfo(), facebook,
                     [friends](const std::string& id) { return !friends->getFriendData(id).isUndefined(); }))
                _full->push_back(each);
            return;
        }
    }
}

// The old cards and panels go first, then the position returns to 0, so the new tab starts on its
// first page; otherwise the former tab's _first could lie beyond the end of a shorter list.
void FriendsWindowMediator::switchTo(Tab tab) {
    _audio->startPlayEffect(TAB_SOUND);
    DisplayObject* clip = controlClip().get();
    DisplayObject* tabs = child<DisplayObject>(clip, "tab_panel");
    for (const auto& [name, which] :
         {std::pair{"btn_friend", Tab::Friends}, {"btn_guest", Tab::Guests}, {"btn_invite", Tab::Invite}})
        if (auto* button = child<UIButton>(tabs, name)) button->setSelected(which == tab);
    clearCards();
    show(child<DisplayObject>(clip, "no_friend_visits_panel"), false);
    show(child<DisplayObject>(clip, "no_friend_panel"), false);
    _shown.clear();
    _first = 0;
    fill(tab);
    _shown = *_full;
    setPaging();
    if (_search) _search->setArrayToSearch(_full);
    showPage();
}

// The next arrow shows only while an entry lies past the page: with PAGE entries from 0 it is
// hidden, with one more it shows. The no-visits panel hides both arrows, and its visibility is
// read from the clip rather than kept in a field, so it must be set before this call.
void FriendsWindowMediator::setPaging() {
    DisplayObject* clip = controlClip().get();
    const bool noVisits = [&] {
        const auto* panel = child<DisplayObject>(clip, "no_friend_visits_panel");
        return panel && panel->visible();
    }();
    show(child<DisplayObject>(clip, "btn_prev"), !noVisits && _first > 0);
    show(child<DisplayObject>(clip, "btn_next"),
         !noVisits && _first + PAGE < static_cast<int32_t>(_shown.size()));
}

void FriendsWindowMediator::clearCards() {
    if (_cards) _cards->removeChildren(0, -1, true);
}

void FriendsWindowMediator::showPage() {
    clearCards();
    if (!_cards) return;
    auto* list = child<UIScrollArea>(controlClip().get(), "friend_list");
    const float scale = list ? list->scaleX() : 1.0f;
    const auto end = std::min(static_cast<int32_t>(_shown.size()), _first + PAGE);
    for (int32_t i = _first; i < end; ++i) {
        // Places count from the start of the page: the third card gets 2 * 381 = 762 whichever
        // page is shown. An entry that fails its cast leaves its place empty.
        const float x = static_cast<float>(i - _first) * FriendsCardView::CARD_WIDTH;
        if (_tab == Tab::Invite) {
            if (auto profile = std::dynamic_pointer_cast<ISocialProfile>(_shown[static_cast<size_t>(i)])) {
                auto card = std::make_shared<FriendsCardInviteView>(std::move(profile));
                card->setX(x);
                _cards->addChild(card);
            }
        } else if (auto entry =
                       std::dynamic_pointer_cast<FriendGlobalAsset>(_shown[static_cast<size_t>(i)])) {
            auto card = std::make_shared<FriendsCardView>(std::move(entry), scale);
            // With a list scale of 0.5 the third card stands at 381.
            card->setX(x * scale);
            _cards->addChild(card);
        }
    }
    // A page turn would otherwise keep the scroll offset of the page before.
    if (list && list->scroll()) list->scroll()->setHorizontalScrollPosition(0);
}

// An empty result while the no-visits panel is up is ignored, so the panel stays as it is. A new
// result starts at its first page, as the old position may lie past its end.
void FriendsWindowMediator::onSearch(const std::vector<std::shared_ptr<ISearchable>>& found) {
    const auto* panel = child<DisplayObject>(controlClip().get(), "no_friend_visits_panel");
    if (found.empty() && panel && panel->visible()) return;
    _shown = found;
    _first = 0;
    setPaging();
    showPage();
}

void FriendsWindowMediator::btn_close_onClick(UIButton*) {
    // The callback gets its own shared pointers because the mediator may be gone when it runs. The
    // step request goes out only if no other window is left.
    const auto windows = _windows;
    const auto stepRequest = _ntfTutorialStepRequest;
    closeWindow(std::string(CLICK_SOUND), [windows, stepRequest] {
        if (!windows->topWindow()) stepRequest->dispatch();
    });
}

void FriendsWindowMediator::btn_prev_onClick(UIButton*) {
    // _first starts at 0 and moves by whole pages, so it is a multiple of PAGE and this check
    // alone keeps it from going negative.
    if (_first < PAGE) return;
    _first -= PAGE;
    setPaging();
    showPage();
}

void FriendsWindowMediator::btn_next_onClick(UIButton*) {
    if (_first + PAGE >= static_cast<int32_t>(_shown.size())) return;
    _first += PAGE;
    setPaging();
    showPage();
}

void FriendsWindowMediator::btn_friend_onClick(UIButton*) {
    switchTo(Tab::Friends);
}

void FriendsWindowMediator::btn_guest_onClick(UIButton*) {
    switchTo(Tab::Guests);
}

void FriendsWindowMediator::btn_invite_onClick(UIButton*) {
    switchTo(Tab::Invite);
}

void FriendsWindowMediator::btn_visit_onClick(UIButton*) {
    switchTo(Tab::Friends);
}

void FriendsWindowMediator::btn_connect_onClick(UIButton*) {
    if (_social->isInited()) return;
    _audio->startPlayEffect(CLICK_SOUND);
    _windows->addWindow(std::make_shared<AccountsWindowView>());
}

// Connections go before the search and the cards they lead to, so no click or search result
// reaches half-removed parts. clearCards needs _cards, so the pointer is dropped after it, and the
// base class comes last.
void FriendsWindowMediator::destroy() {
    _panelButtons.clear();
    _searched.reset();
    if (_search) _search->destroy();
    _search.reset();
    clearCards();
    _cards.reset();
    BaseWindowMediator::destroy();
}

}  // namespace game
