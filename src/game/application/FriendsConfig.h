#pragma once

#include "game/application/FeatureConfig.h"
#include "game/application/PlayerRoomConfig.h"
#include "game/application/TypeList.h"

namespace game {

class FriendMapBottomMediator;
class FriendMapBottomView;
class FriendMapControlMediator;
class FriendMapControlView;
class FriendMapMediator;
class FriendMapSlotMediator;
class FriendMapSlotView;
class FriendMapView;
class FriendsCardInviteView;
class FriendsCardIviteMediator;
class FriendsCardMediator;
class FriendsCardView;
class FriendsWindowMediator;
class FriendsWindowView;
class VisitRewardWindowMediator;
class VisitRewardWindowView;

// The friends' views: the friends window with its cards, a friend's map with its control
// panel, strip and slots, and the visit reward window.
class FriendsConfig : public FeatureConfig {
public:
    using Mediators = TypeList<
        Mediated<FriendMapView, FriendMapMediator>, Mediated<FriendMapControlView, FriendMapControlMediator>,
        Mediated<FriendMapBottomView, FriendMapBottomMediator>,
        Mediated<FriendMapSlotView, FriendMapSlotMediator>,
        Mediated<VisitRewardWindowView, VisitRewardWindowMediator>,
        Mediated<FriendsWindowView, FriendsWindowMediator>, Mediated<FriendsCardView, FriendsCardMediator>,
        Mediated<FriendsCardInviteView, FriendsCardIviteMediator>>;

    void configure();
    // Gives each view of the list its mediator.
    static void mapMediators(platform::mvc::MediatorMap& map);
};

}  // namespace game
