#pragma once

#include <memory>

#include "game/view/utils/UIControlMediator.h"
#include "platform/display/EventDispatcher.h"
#include "platform/mvc/Signal.h"

namespace game {

class AudioPlayer;
class InviteFriendsSlotView;

// Fills a friend slot and turns its mark over on a tap of "check_panel"; the faces
// "check_on" and "check_off" follow the mark.
class InviteFriendsSlotMediator : public UIControlMediator {
public:
    static constexpr const char* CLICK_SOUND = "app:/common/sounds/sounds/Click.mp3";

    void inject(platform::mvc::Injector& in);
    void destroy() override;

protected:
    void completed() override;

private:
    void showMark(bool marked);

    std::shared_ptr<InviteFriendsSlotView> _view;
    std::shared_ptr<AudioPlayer> _audio;
    platform::display::ScopedEventListener _checkTouch;
    platform::mvc::ScopedConnection _marked;
};

}  // namespace game
