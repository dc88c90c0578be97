#include "FriendMapFixture.h"

#include "game/model/ScreenSize.h"

namespace friendmaptest {

using namespace game;
using platform::core::Value;

FriendMapFixture::FriendMapFixture() = default;
FriendMapFixture::~FriendMapFixture() = default;

void FriendMapFixture::SetUp() {
    WindowFixture::SetUp();
    registry = std::make_unique<platform::runtime::LocalStoreRegistry>(dir / "storage", clock);
    // install gets a bare pointer, so `registry` stays the owner and is reset only after the base
    // has been torn down.
    platform::runtime::LocalStoreRegistry::install(registry.get());
    // The empty owner makes this a shared pointer that owns nothing: it points at the fixture's
    // `display` member and will never delete it.
    in.map<platform::display::DisplayList>().toValue(std::shared_ptr<platform::display::DisplayList>(
        std::shared_ptr<platform::display::DisplayList>(), &display));
    in.map<NtfAtlasItemRemoved>().asSingleton();
    in.map<Atlases>().asSingleton();
    in.map<NtfAddInAppItem>().asSingleton();
    in.map<NtfCurrentFriendChange>().asSingleton();
    in.map<platform::core::Random>().toValue(std::make_shared<platform::core::Random>(3));
    // No help is sent here: the panel and the strip only read the allowances.
    in.map<ServerAPI>().toValue(std::shared_ptr<ServerAPI>());
    in.map<SocialController>().asSingleton();
    wiring.wire(in, clock);
    // The record tables in memory, ready at once.
    in.unmap<DataStorage>();
    in.map<DataStorage>().toValue(std::make_shared<skintest::RowsStorage>());
    // The panel and the strip measure the stage's view port (1334 by 750).
    in.unmap<ScreenSize>();
    in.map<ScreenSize>().asSingleton();
    // Only a size that has no scale yet is registered, so one that is already registered is left
    // alone.
    if (const auto size = in.getInstance<ScreenSize>(); !size->uiScale()) size->register_();
    mediators->map<FriendMapControlView>().toMediator<FriendMapControlMediator>();
    mediators->map<FriendMapBottomView>().toMediator<FriendMapBottomMediator>();
    mediators->map<FriendMapSlotView>().toMediator<FriendMapSlotMediator>();
    std::ifstream file(testsupport::contentDir() + "/ui/common/x1/window_visit_friend.json");
    installPack("common/x1/window_visit_friend.zip", json::parse(file));
}

void FriendMapFixture::TearDown() {
    // Does nothing if the test never visited or has already left.
    leave();
    windows->closeAllWindows();
    wiring.unwire();
    WindowFixture::TearDown();
    registry.reset();
}

void FriendMapFixture::start(int count) {
    std::vector<socialtest::LoggedInSocial::Person> people;
    Value entries = Value::list();
    // Ids count from 1: start(3) makes f1, f2 and f3, while start(0) leaves both lists empty and
    // gives a logged-in player without game friends.
    for (int i = 1; i <= count; ++i) {
        const std::string id = "f" + std::to_string(i);
        people.push_back({id, "Friend", std::to_string(i), ""});
        Value entry = Value::object();
        entry.set("auth_key", id);
        entry.set("profile", Value::fromJson(R"({"level": 2, "experience": 30})"));
        entries.asList().push_back(entry);
    }
    in.getInstance<SocialController>()->setSocialAdapter(
        socialtest::LoggedInSocial::make("fb", {"me", "Vera", "Demo", ""}, people));
    // A test may call start more than once, so the mapping is made only the first time, and
    // remove() comes before the project is delivered again.
    if (!in.hasMapping<CommonAssets>()) in.map<CommonAssets>().asSingleton();
    const auto common = in.getInstance<CommonAssets>();
    common->remove();
    common->resourcesComplete(
        {{CommonAssets::PROJECT_ALIAS,
          delivered.make<RequestJsonResourceItem>("app-storage:/common/_project.json",
                                                  ResourceType::REQUEST_JSON, profiletest::PROJECT)}});
    // A failed assertion returns from start here, before the friends are initialised.
    ASSERT_TRUE(common->ready()) << common->error();
    in.getInstance<FriendsController>()->initSocialFriends(entries);
    // Mapped anew on each call, so a second start works with a new controller; it is asked for at
    // once instead of waiting for a first user.
    if (in.hasMapping<RoomBuffsController>()) in.unmap<RoomBuffsController>();
    in.map<RoomBuffsController>().asSingleton();
    in.getInstance<RoomBuffsController>();
}

}  // namespace friendmaptest
