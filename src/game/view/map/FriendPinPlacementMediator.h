#pragma once

#include <memory>

#include "game/view/utils/UIControlMediator.h"

namespace game {

class FriendPinPlacementView;

// Stands a friend's pin on its place marker once its clip is in: the pin's foot (the
// bottom middle of its plain background) at the centre of the marker's bounds, as the
// player's own pin of the location stands.
class FriendPinPlacementMediator : public UIControlMediator {
public:
    void inject(platform::mvc::Injector& in);

protected:
    void completed() override;

private:
    std::shared_ptr<FriendPinPlacementView> _view;
};

}  // namespace game
