/*
 * Maps the friends' views to their mediators by expanding a compile-time list of pairs. The header
 * only forward-declares these classes; their definitions are included here, where the templates
 * are instantiated, so a new pair needs its headers here too.
 */
#include "game/application/FriendsConfig.h"

#include "game/view/friends/FriendMapBottomMediator.h"
#include "game/view/friends/FriendMapBottomView.h"
#include "game/view/friends/FriendMapControlMediator.h"
#include "game/view/friends/FriendMapControlView.h"
#include "game/view/friends/FriendMapMediator.h"
#include "game/view/friends/FriendMapSlotMediator.h"
#include "game/view/friends/FriendMapSlotView.h"
#include "game/view/friends/FriendMapView.h"
#include "game/view/windows/friends/FriendsCardMediator.h"
#include "game/view/windows/friends/FriendsCardView.h"
#include "game/view/windows/friends/FriendsWindowMediator.h"
#include "game/view/windows/friends/FriendsWindowView.h"
#include "game/view/windows/friends/VisitRewardWindowMediator.h"
#include "game/view/windows/friends/VisitRewardWindowView.h"

namespace game {

namespace {

// The list is passed only so that its pairs can be deduced. The fold maps them from left to right,
// and an empty list maps nothing.
template <class... P>
void mapEach(platform::mvc::MediatorMap& map, TypeList<P...>) {
    (map.map<typename P::View>().template toMediator<typename P::Mediator>(), ...);
}

}  // namespace

void FriendsConfig::configure() {
    mapMediators(*_mediatorMap);
}

// Static, so the pairs can be put into a given map without a configuration object.
void FriendsConfig::mapMediators(platform::mvc::MediatorMap& map) {
    mapEach(map, Mediators{});
}

}  // namespace game
