// The social network's start and end through the controller: the stored network, the
// login over the networks' adapters and their desktop SDKs, the guest after a failed
// login, the invitations and the logout's restart.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/model/HardRestart.h"
#include "game/model/data/Statistics.h"
#include "game/model/data/StatisticsEvent.h"
#include "game/model/social/LoggedInSocial.h"
#include "game/model/social/SocialController.h"
#include "game/model/social/SocialSdkFixture.h"
#include "game/model/social/implementation/fb/FBMobileAdapter.h"
#include "game/model/social/implementation/vk/VKMobileAdapter.h"
#include "game/notify/NtfAddInAppItem.h"
#include "platform/core/Value.h"
#include "platform/runtime/LocalStore.h"
#include "platform/runtime/LocalStoreRegistry.h"

using namespace game;
using Strings = std::vector<std::string>;

namespace {

struct SocialControllerTest : socialtest::SocialSdkFixture {
    // Shares the fixture's loop without owning it: the owner is an empty pointer, so nothing is
    // deleted when the last copy goes. It follows that a weak_ptr made from it counts as expired,
    // and that the loop must outlive the users of the mapping.
    std::shared_ptr<platform::runtime::EventLoop> sharedLoop{std::shared_ptr<platform::runtime::EventLoop>(),
                                                             &loop};
    std::unique_ptr<platform::runtime::LocalStoreRegistry> registry;
    platform::mvc::Injector in;
    int restarts = 0;
    int calls = 0;
    std::shared_ptr<SocialController> social;

    void SetUp() override {
        SocialSdkFixture::SetUp();
        registry = std::make_unique<platform::runtime::LocalStoreRegistry>(dir / "storage", clock);
        platform::runtime::LocalStoreRegistry::install(registry.get());
        // The statistics are static and would carry over from one test to the next, so they are
        // cleared here and again in TearDown().
        Statistics::clearAllTasks();
        in.map<platform::runtime::EventLoop>().toValue(sharedLoop);
        in.map<platform::native::FacebookSdk>().toValue(*facebook);
        in.map<platform::native::VkSdk>().toValue(*vk);
        in.map<NtfAddInAppItem>().asSingleton();
        in.map<HardRestart>(HARD_RESTART).toValue(std::make_shared<HardRestart>([this] { ++restarts; }));
        in.map<SocialController>().asSingleton();
        // Comes last because making the controller already uses what is set up above: it takes its
        // mappings and writes the first network entry to the installed store.
        social = in.getInstance<SocialController>();
    }
    void TearDown() override {
        // The controller and its mapping go before the registry, whose store it writes to.
        social.reset();
        in.unmap<SocialController>();
        Statistics::clearAllTasks();
        registry.reset();
    }
    void init(const std::string& network) {
        social->init(network, [this] { ++calls; });
    }
    // The SDKs as a launch with these switches makes them.
    void remakeSdks(platform::native::FacebookSdk::Settings fb,
                    platform::native::VkSdk::Settings vkSettings) {
        // makeSdks() puts new objects in place of the old ones, so the mappings must be renewed or
        // the injector would go on handing out the previous SDKs.
        makeSdks(std::move(fb), std::move(vkSettings));
        in.unmap<platform::native::FacebookSdk>();
        in.unmap<platform::native::VkSdk>();
        in.map<platform::native::FacebookSdk>().toValue(*facebook);
        in.map<platform::native::VkSdk>().toValue(*vk);
    }
};

}  // namespace

TEST_F(SocialControllerTest, TheFirstStartStoresAGuestAndAStoredChoiceIsKept) {
    const auto store = registry->open("rur3");
    // An empty network stands for the guest. The whole stored text is compared, so the spelling of
    // the key is part of what must stay the same.
    EXPECT_EQ(store->get(SocialController::STORE_KEY).toJson(), R"({"newtwork":""})");
    EXPECT_FALSE(social->isConnected());
    SocialController::storeSocialNetwork("vk_mobile");
    // Stands for the next launch over the same store: injecting it may write the guest only where
    // no choice is stored yet.
    auto next = std::make_shared<SocialController>();
    next->inject(in);
    EXPECT_EQ(SocialController::getSocialNetwork(), "vk_mobile");
}

TEST_F(SocialControllerTest, ALoginMakesTheNetworksAdapterCallsBackOnceAndStartsOnlyOnce) {
    const struct {
        const char* network;
        const char* sdk;
        const char* name;
    } cases[] = {{"fb_mobile", "facebook", "Vera Lind"}, {"vk_mobile", "vk", "Vera Lind"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.network);
        // A new controller for each case and not the mapped singleton, since a controller that has
        // started one login ignores further starts.
        social = in.instantiate<SocialController>();
        calls = 0;
        init(c.network);
        // Checked before the loop turns, so the network is stored while the login is still under
        // way.
        EXPECT_EQ(SocialController::getSocialNetwork(), c.network) << "stored as the login starts";
        EXPECT_TRUE(social->isInited());
        EXPECT_EQ(social->userFullName(), SocialController::DEFAULT_NAME_KEY) << "not loaded yet";
        // Asks for the other network while the first login is running. It must neither change the
        // stored name nor add a second callback.
        init(c.network == std::string("fb_mobile") ? "vk_mobile" : "fb_mobile");
        turns();
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(SocialController::getSocialNetwork(), c.network) << "the second start was ignored";
        const auto& adapter = social->socialAdapter();
        ASSERT_NE(adapter, nullptr);
        EXPECT_EQ(adapter->platformKey(), c.network == std::string("fb_mobile") ? "fb" : "vk");
        EXPECT_EQ(social->userFullName(), c.name);
        EXPECT_EQ(social->userPhoto(), adapter->profile()->photo());
        // Once more after the login has finished: the same network is not started again either, so
        // calls stays at 1.
        init(c.network);
        turns();
        EXPECT_EQ(calls, 1) << "started once";
    }
    // Covers both cases. The ignored Facebook start in the VK case left no event, so it never
    // reached the SDK.
    EXPECT_EQ(events("facebook"), (Strings{"login", "graph POST"}));
    EXPECT_EQ(events("vk").front(), "init");
}

TEST_F(SocialControllerTest, AFailedLoginLeavesAGuestWhoMayStartAgain) {
    // Each case fails at a different step. The 100 failing queries outlast the one repeated
    // authorisation, and "vk" is what the adapter gives as its platform key, not a network name
    // the controller has an adapter for.
    const struct {
        const char* what;
        const char* network;
        platform::native::FacebookSdk::Settings fb;
        platform::native::VkSdk::Settings vk;
    } cases[] = {{"Facebook dialog cancelled", "fb_mobile", {"cancel"}, {}},
                 {"VK SDK refused", "vk_mobile", {}, {true, "", 0}},
                 {"VK queries failing", "vk_mobile", {}, {false, "", 100}},
                 {"no adapter for the key", "vk", {}, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        remakeSdks(c.fb, c.vk);
        social = in.instantiate<SocialController>();
        calls = 0;
        init(c.network);
        turns(20);
        EXPECT_EQ(SocialController::getSocialNetwork(), "");
        EXPECT_FALSE(social->isInited());
        EXPECT_EQ(social->socialAdapter(), nullptr);
        // A login begun with init() that fails does not call back; reConnect() in the next test
        // does.
        EXPECT_EQ(calls, 0);
        EXPECT_EQ(social->userFullName(), SocialController::DEFAULT_NAME_KEY);
        EXPECT_EQ(social->userPhoto(), "common/awatars/default_img.jpg");
    }
    remakeSdks({}, {});
    // Uses the controller left from the last case, so it shows that a failure clears the started
    // state and that no new controller is needed.
    init("fb_mobile");
    turns();
    EXPECT_EQ(calls, 1) << "after a failed login the start works again";
    EXPECT_EQ(SocialController::getSocialNetwork(), "fb_mobile");
}

TEST_F(SocialControllerTest, AStartWithAStoredNetworkThatFailsGoesOnAsAGuest) {
    SocialController::storeSocialNetwork("fb_mobile");
    remakeSdks({"fail"}, {});
    social = in.instantiate<SocialController>();
    // Goes by the stored name and not by an argument. The callback must come even though the login
    // fails, since the start of the game waits for it; the stored name is cleared on the way.
    social->reConnect([this] { ++calls; });
    turns();
    EXPECT_EQ(calls, 1) << "the server login runs as a guest";
    EXPECT_EQ(SocialController::getSocialNetwork(), "");
}

TEST_F(SocialControllerTest, LogoutAsAGuestDoesNothingAndOtherwiseLogsOutClearsAndRestarts) {
    social->logout();
    EXPECT_EQ(restarts, 0) << "nothing stored, nothing logged in";
    EXPECT_TRUE(events("facebook").empty());

    init("fb_mobile");
    turns();
    // Leaves a case open so that the check after the logout has something to find if the
    // statistics were not cleared.
    Statistics::startCase(StatisticsEvent("wish_added"));
    social->logout();
    EXPECT_EQ(events("facebook").back(), "logout");
    EXPECT_EQ(SocialController::getSocialNetwork(), "");
    EXPECT_FALSE(social->isInited());
    EXPECT_EQ(social->socialAdapter(), nullptr);
    EXPECT_FALSE(Statistics::hasOpenCase());
    EXPECT_EQ(restarts, 1);

    // A network stored by an earlier run whose login has not run in this one.
    SocialController::storeSocialNetwork("vk_mobile");
    // The stored name alone is enough for a full logout: it is cleared and restarts goes from 1 to
    // 2, although no adapter is there to log out.
    social->logout();
    EXPECT_EQ(SocialController::getSocialNetwork(), "");
    EXPECT_EQ(restarts, 2);
}

TEST_F(SocialControllerTest, AnInvitationGoesThroughTheAdapterWithTheLocalisedText) {
    // No adapter is set yet, so this invitation goes nowhere; only the one for 601 appears in the
    // list below.
    social->inviteFriend("201");
    const auto adapter = socialtest::LoggedInSocial::make("vk", {"501", "Vera", "Lind", ""});
    social->setSocialAdapter(adapter);
    social->inviteFriend("601");
    // No texts are loaded here: the key stands for its text, as for every text.
    EXPECT_EQ(
        adapter->invites,
        (std::vector<std::pair<std::string, std::string>>{{"601", SocialController::INVITE_MESSAGE_KEY}}));
}

TEST_F(SocialControllerTest, AnAnswerAfterTheControllerHasGoneIsDropped) {
    auto own = std::make_shared<SocialController>();
    own->inject(in);
    own->init("fb_mobile", [this] { ++calls; });
    // The login has begun but its answers wait in the loop until turns(). With the controller gone
    // by then, they must find that out and drop the callback, so calls stays at 0.
    own.reset();
    social.reset();
    turns();
    EXPECT_EQ(calls, 0);
}
