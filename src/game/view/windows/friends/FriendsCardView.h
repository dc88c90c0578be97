#pragma once

#include <memory>

#include "game/asset/uiElements/UIControlView.h"

namespace game {

class FriendGlobalAsset;
class ISocialProfile;

// A card of the friends window ("friend_item"): a friend who plays, with call and visit.
class FriendsCardView : public UIControlView {
public:
    static constexpr const char* LIBRARY_ITEM = "friend_item";
    // The width a card takes in the list, before the list's scale.
    static constexpr float CARD_WIDTH = 381;

    FriendsCardView(std::shared_ptr<FriendGlobalAsset> entry, float listScale);

    const std::shared_ptr<FriendGlobalAsset>& entry() const { return _entry; }
    float listScale() const { return _listScale; }

private:
    std::shared_ptr<FriendGlobalAsset> _entry;
    float _listScale;
};

// A card of the invite tab: a friend of the social network to invite.
class FriendsCardInviteView : public UIControlView {
public:
    explicit FriendsCardInviteView(std::shared_ptr<ISocialProfile> profile);

    const std::shared_ptr<ISocialProfile>& profile() const { return _profile; }

private:
    std::shared_ptr<ISocialProfile> _profile;
};

}  // namespace game
