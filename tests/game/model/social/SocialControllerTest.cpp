// The social network's start and end: the login over the desktop stand-in's profile files,
// the stored network, and the logout's restart.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "game/model/HardRestart.h"
#include "game/model/data/Statistics.h"
#include "game/model/data/StatisticsEvent.h"
#include "game/model/social/DesktopSocialLogin.h"
#include "game/model/social/SocialController.h"
#include "game/notify/NtfAddInAppItem.h"
#include "platform/core/Clock.h"
#include "platform/core/Value.h"
#include "platform/runtime/ApplicationFolders.h"
#include "platform/runtime/EventLoop.h"
#include "platform/runtime/LocalStore.h"
#include "platform/runtime/LocalStoreRegistry.h"
#include "support/TempDir.h"

using namespace game;

namespace {

const char* const VERA =
    R"({"playerId": "vk-7", "token": "t", "nameFull": "Vera Lind", "photo": "https://p.test/v.jpg",
  "friends": [{"vid": "vk-8", "nameFull": "Oleg", "photo": ""}, {"nameFull": "no id"}]})";

struct SocialControllerTest : ::testing::Test {
    testsupport::TempDir dir;
    platform::core::VirtualClock clock;
    std::shared_ptr<platform::runtime::EventLoop> loop =
        std::make_shared<platform::runtime::EventLoop>(clock);
    std::unique_ptr<platform::runtime::LocalStoreRegistry> registry;
    platform::mvc::Injector in;
    int restarts = 0;
    int calls = 0;
    std::shared_ptr<SocialController> social;

    void SetUp() override {
        platform::runtime::ApplicationFolders::install(
            platform::runtime::ApplicationFolders(dir / "app", dir / "storage"));
        registry = std::make_unique<platform::runtime::LocalStoreRegistry>(dir / "storage", clock);
        platform::runtime::LocalStoreRegistry::install(registry.get());
        Statistics::clearAllTasks();
        in.map<platform::runtime::EventLoop>().toValue(loop);
        in.map<NtfAddInAppItem>().asSingleton();
        in.map<HardRestart>(HARD_RESTART).toValue(std::make_shared<HardRestart>([this] { ++restarts; }));
        in.map<SocialController>().asSingleton();
        social = in.getInstance<SocialController>();
    }
    void TearDown() override {
        Statistics::clearAllTasks();
        registry.reset();
    }
    void profile(const std::string& network, const std::string& text) {
        std::filesystem::create_directories(dir / "app" / "social");
        std::ofstream(dir / "app" / "social" / (network + ".json")) << text;
    }
    void turns() {
        for (int i = 0; i < 3; ++i) loop->turn();
    }
    void init(const std::string& network) {
        social->init(network, [this] { ++calls; });
    }
};

}  // namespace

TEST_F(SocialControllerTest, ALoginHandsOverTheProfileAndFriendsThenCallsBackOnceAndStartsOnlyOnce) {
    profile("vk_mobile", VERA);
    profile("fb_mobile", VERA);
    init("vk_mobile");
    EXPECT_EQ(SocialController::getSocialNetwork(), "vk_mobile") << "stored as the login starts";
    EXPECT_FALSE(social->isInited());
    init("fb_mobile");
    turns();
    ASSERT_TRUE(social->isInited());
    EXPECT_EQ(calls, 1);
    const auto& adapter = social->socialAdapter();
    EXPECT_EQ(adapter->playerId, "vk-7");
    EXPECT_EQ(adapter->platformKey, "vk");
    ASSERT_EQ(adapter->friendsInfo.size(), 1u) << "a friend without an id is left out";
    EXPECT_EQ(adapter->friends, std::vector<std::string>{"vk-8"});
    EXPECT_EQ(social->userFullName(), "Vera Lind");
    EXPECT_EQ(social->userPhoto(), "https://p.test/v.jpg");

    init("fb_mobile");
    turns();
    EXPECT_EQ(calls, 1) << "started once per run";
    EXPECT_EQ(SocialController::getSocialNetwork(), "vk_mobile");
}

TEST_F(SocialControllerTest, AFailedLoginClearsTheStoredNetworkAndLetsItStartAgain) {
    const struct {
        const char* file;  // null: no file
        const char* what;
    } cases[] = {
        {nullptr, "no profile"}, {"{not json", "broken"}, {R"({"nameFull": "Vera"})", "no player id"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(dir / "app" / "social" / "fb_mobile.json");
        if (c.file) profile("fb_mobile", c.file);
        init("fb_mobile");
        turns();
        EXPECT_EQ(SocialController::getSocialNetwork(), "");
        EXPECT_FALSE(social->isInited());
        EXPECT_EQ(calls, 0);
    }
    profile("fb_mobile", VERA);
    init("fb_mobile");
    turns();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(social->socialAdapter()->platformKey, "fb");
}

TEST_F(SocialControllerTest, LogoutClearsTheNetworkAndTheOpenCasesThenRestartsHard) {
    social->logout();
    EXPECT_EQ(restarts, 0) << "nothing stored, nothing logged in";

    profile("vk_mobile", VERA);
    init("vk_mobile");
    turns();
    Statistics::startCase(StatisticsEvent("wish_added"));
    social->logout();
    EXPECT_EQ(SocialController::getSocialNetwork(), "");
    EXPECT_FALSE(Statistics::hasOpenCase());
    EXPECT_EQ(restarts, 1);
}

TEST_F(SocialControllerTest, AnAnswerAfterTheControllerHasGoneIsDropped) {
    profile("vk_mobile", VERA);
    auto own = std::make_shared<SocialController>();
    own->inject(in);
    own->init("vk_mobile", [this] { ++calls; });
    own.reset();
    social.reset();
    turns();
    EXPECT_EQ(calls, 0);
}

TEST_F(SocialControllerTest, TheFirstStartStoresAGuestAndAStoredChoiceIsKept) {
    const auto store = registry->open("rur3");
    EXPECT_EQ(store->get(SocialController::STORE_KEY).toJson(), R"({"newtwork":""})");
    SocialController::storeSocialNetwork("vk_mobile");
    auto next = std::make_shared<SocialController>();
    next->inject(in);
    EXPECT_EQ(SocialController::getSocialNetwork(), "vk_mobile");
}
