// The friends' windows' rules that need no window: the visit reward's experience, the pick
// of a card's talent icon, the guests of the last days and the friends to invite.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/asset/common/settings/FriendGlobalAsset.h"
#include "game/model/social/SocialBuffs.h"
#include "game/model/social/struct/userProfile/SNUserProfile.h"
#include "game/view/windows/friends/FriendsCardMediator.h"
#include "game/view/windows/friends/FriendsWindowMediator.h"
#include "game/view/windows/friends/VisitRewardWindowMediator.h"
#include "platform/core/Value.h"

using namespace game;

namespace {

std::shared_ptr<FriendGlobalAsset> known(const std::string& id) {
    return std::make_shared<FriendGlobalAsset>(id, "", "Friend " + id, 2, "money", 0.1);
}

std::shared_ptr<SocialBuff> buff(const std::string& sender, int64_t at) {
    return std::make_shared<SocialBuff>("pier", "money", 15, at, sender);
}

std::shared_ptr<ISocialProfile> profile(const std::string& id, bool canInvite) {
    auto made = std::make_shared<SNUserProfile>(
        platform::core::Value::fromJson(R"({"id": ")" + id + R"(", "first_name": "A", "last_name": "B"})"));
    made->setCanInvite(canInvite);
    return made;
}

template <class T>
std::vector<std::string> ids(const std::vector<std::shared_ptr<T>>& list) {
    std::vector<std::string> out;
    for (const auto& each : list) {
        if constexpr (std::is_same_v<T, FriendGlobalAsset>)
            out.push_back(each->id());
        else
            out.push_back(each->vid());
    }
    return out;
}

}  // namespace

// 1 % of the next level's experience, halves up; nothing for a table without a next level.
TEST(VisitReward, TheExperienceIsOnePercentOfTheNextLevelRounded) {
    const std::map<int32_t, int32_t> cases = {{250, 3}, {149, 1}, {150, 2}, {50, 1},
                                              {49, 0},  {0, 0},   {-10, 0}, {2147483600, 21474836}};
    for (const auto& [next, reward] : cases)
        EXPECT_EQ(VisitRewardWindowMediator::experienceReward(next), reward) << next;
}

// Each icon of a group takes an even share of the random fractions, the last one included.
TEST(FriendsCard, TheTalentIconIsPickedEvenly) {
    std::vector<int32_t> picks;
    for (double fraction : {0.0, 0.24, 0.25, 0.5, 0.74, 0.75, 0.999999})
        picks.push_back(FriendsCardMediator::talentIconIndex(4, fraction));
    EXPECT_EQ(picks, (std::vector<int32_t>{0, 0, 1, 2, 2, 3, 3}));
    EXPECT_EQ(FriendsCardMediator::talentIconIndex(1, 0.9), 0);
    EXPECT_EQ(FriendsCardMediator::talentIconIndex(0, 0.5), -1) << "an empty group shows nothing";
}

// A friend who helped twice is listed once, in the order of the first help; a help given
// before the limit and one of a sender who is no game friend are left out.
TEST(FriendsWindow, GuestsAreTheRecentSendersEachOnceAndKnown) {
    const std::vector<std::shared_ptr<FriendGlobalAsset>> friends = {known("a"), known("b"), known("c")};
    const std::vector<std::shared_ptr<SocialBuff>> buffs = {buff("b", 1000), buff("stranger", 1200),
                                                            buff("a", 1100), buff("b", 1300), buff("c", 999)};
    EXPECT_EQ(ids(FriendsWindowMediator::guestsOf(buffs, friends, 1000)),
              (std::vector<std::string>{"b", "a"}));
    EXPECT_TRUE(FriendsWindowMediator::guestsOf({}, friends, 0).empty());
}

// On VK a friend who plays is not offered; on Facebook every invitable friend is; a
// profile the network does not let invite never is.
TEST(FriendsWindow, TheInvitableFriendsFollowTheNetwork) {
    const std::vector<std::shared_ptr<ISocialProfile>> profiles = {
        profile("plays", true), profile("new", true), profile("closed", false)};
    const auto playing = [](const std::string& id) { return id == "plays"; };
    EXPECT_EQ(ids(FriendsWindowMediator::invitableOf(profiles, false, playing)),
              std::vector<std::string>{"new"});
    EXPECT_EQ(ids(FriendsWindowMediator::invitableOf(profiles, true, playing)),
              (std::vector<std::string>{"plays", "new"}));
}
