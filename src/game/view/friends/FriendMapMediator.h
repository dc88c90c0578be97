#pragma once

#include <memory>

#include "platform/mvc/Injector.h"
#include "platform/mvc/Signal.h"

namespace game {

class FriendMapContentView;
class FriendMapControlView;
class FriendMapView;
class NtfCurrentFriendChange;
class ScreenSize;

// Builds a friend's map: the friend's town first; once it is in, the control panel over it,
// and the screen reports itself ready. The friend on show follows the strip.
class FriendMapMediator {
public:
    void inject(platform::mvc::Injector& in);
    void initialize();
    void destroy();

private:
    void onContentReady();

    std::shared_ptr<FriendMapView> _view;
    std::shared_ptr<ScreenSize> _screenSize;
    std::shared_ptr<NtfCurrentFriendChange> _ntfCurrentFriendChange;

    std::shared_ptr<FriendMapContentView> _content;
    std::shared_ptr<FriendMapControlView> _control;
    platform::mvc::ScopedConnection _contentReady;
    platform::mvc::ScopedConnection _friendChange;
};

}  // namespace game
