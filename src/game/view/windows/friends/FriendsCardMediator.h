#pragma once

#include <cstdint>
#include <memory>

#include "game/view/utils/UIControlMediator.h"
#include "platform/mvc/Signal.h"

namespace platform::core {
class Random;
}

namespace game {

class CurrentScreen;
class FriendsCardInviteView;
class FriendsCardView;
class FriendsController;
class SocialController;
class UIButton;
class WindowsList;

// A card of a friend who plays: round photo, one talent icon, name and level; "btn_call"
// chooses the friend to help in the next room (dimmed on the chosen friend's card, hidden
// once the friend may not be called today), "btn_visit" closes the windows and goes to the
// friend's map.
class FriendsCardMediator : public UIControlMediator {
public:
    static constexpr float DIMMED = 0.5f;

    // The icon shown of a group of `count`: each as likely as the others.
    static int32_t talentIconIndex(int32_t count, double fraction);

    void inject(platform::mvc::Injector& in);
    void declareBindings(BindingDeclarations& table) const override;
    void destroy() override;

protected:
    void completed() override;

private:
    void drawCallButton();
    void btn_call_onClick(UIButton*);
    void btn_visit_onClick(UIButton*);

    std::shared_ptr<FriendsCardView> _view;
    std::shared_ptr<FriendsController> _friends;
    std::shared_ptr<WindowsList> _windowsList;
    std::shared_ptr<CurrentScreen> _currentScreen;
    std::shared_ptr<platform::core::Random> _random;
    platform::mvc::ScopedConnection _selection;
};

// A card of a friend to invite: round photo and full name; "btn_visit", captioned as the
// invitation, sends it through the social network.
class FriendsCardIviteMediator : public UIControlMediator {
public:
    static constexpr const char* INVITE_TITLE = "window_friends/invites/title";

    void inject(platform::mvc::Injector& in);
    void declareBindings(BindingDeclarations& table) const override;

protected:
    void completed() override;

private:
    void btn_visit_onClick(UIButton*);

    std::shared_ptr<FriendsCardInviteView> _view;
    std::shared_ptr<SocialController> _social;
};

}  // namespace game
