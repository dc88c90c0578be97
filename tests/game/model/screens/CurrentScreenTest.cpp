/*
 * Follows the player's move from one location to another and what hangs on it: the windows held
 * back meanwhile, the callbacks that wait for a location, and the data a map receives. A move runs
 * in steps. changeLocation() announces a screen, releasing that announcement's suspender makes the
 * new location current, and dispatchScreenReady() reports it loaded, which runs the callbacks and
 * frees the windows. Several tests stop between these steps on purpose to look at the state there.
 * The fake assets hold resource requests until a test answers them.
 */
#include <gtest/gtest.h>

#include "game/asset/common/gameLocations/TownAssetStorage.h"
#include "game/model/screens/ScreenClasses.h"
#include "game/model/screens/ScreensFixture.h"
#include "platform/core/Error.h"

using namespace game;
using namespace screenstest;
using platform::core::Value;

using CurrentScreenTest = ScreensFixture;

namespace {

// The address the oldest waiting request asks for, and its completion with `json`.
std::string requested(const FakeAssets& assets) {
    // Needs at least one waiting request, since front() of an empty container is undefined. Only
    // the first address of that request is looked at.
    std::vector<ResourceParam> list;
    assets.refers.front()->resourceList(list);
    return list.at(0).url();
}
void arrive(FakeAssets& assets, testsupport::DeliveredItems& delivered, const std::string& json) {
    const std::string address = requested(assets);
    // An address that already starts with "app" is kept. Others get the storage prefix, so
    // "common/_project.json" arrives as "app-storage:/common/_project.json".
    const std::string fullUrl = address.rfind("app", 0) == 0 ? address : "app-storage:/" + address;
    const auto item = delivered.make<RequestJsonResourceItem>(fullUrl, ResourceType::REQUEST_JSON, json);
    assets.refers.front()->resourcesComplete({{"project", item}});
}

}  // namespace

TEST_F(CurrentScreenTest, TheLocationIsNotExistsFirstAndStaysTheOneLeftWhileAChangeRuns) {
    EXPECT_EQ(screen->locationType(), LocationType::NOT_EXISTS);
    enter(LocationType::PRELOAD);
    EXPECT_EQ(screen->locationType(), LocationType::PRELOAD);
    EXPECT_TRUE(screen->loaded());

    // Until the suspender is released, both the type and the data still describe the location
    // being left, and the working trigger holds the windows.
    screen->changeLocation(LocationType::PLAY_ROOM, Value("kitchen"));
    EXPECT_FALSE(screen->loaded());
    EXPECT_EQ(screen->locationType(), LocationType::PRELOAD);
    EXPECT_TRUE(screen->locationData().isNone());
    EXPECT_TRUE(windows->workingTrigger().triggerValue());

    lastAnnounced->suspender()->release();
    EXPECT_EQ(screen->locationType(), LocationType::PLAY_ROOM);
    EXPECT_EQ(screen->locationData().value().asText(), "kitchen");
    // Showing the new location is not enough to free the windows. That waits for the screen to
    // report that it is ready.
    EXPECT_TRUE(windows->workingTrigger().triggerValue());
    screen->dispatchScreenReady();
    EXPECT_FALSE(windows->workingTrigger().triggerValue());
}

TEST_F(CurrentScreenTest, OnLoadCallbacksWaitForTheirLocationAndRunLastFirstBeforeAny) {
    loadProject();
    enter(LocationType::PLAY_ROOM, Value("kitchen"));
    std::vector<std::string> ran;
    // The kitchen has already loaded, so a callback without a location runs at once instead of
    // being queued.
    screen->registerOnLoadCallback([&] { ran.push_back("now"); });
    EXPECT_EQ(ran, std::vector<std::string>{"now"});
    ran.clear();

    screen->changeLocation(LocationType::MINIGAME, Value("pairs"));
    screen->registerOnLoadCallback([&] { ran.push_back("map 1"); }, &LocationType::MAP);
    screen->registerOnLoadCallback([&] { ran.push_back("map 2"); }, &LocationType::MAP);
    screen->registerOnLoadCallback([&] { ran.push_back("any 1"); });
    screen->registerOnLoadCallback([&] { ran.push_back("any 2"); });
    screen->registerOnLoadCallback([&] { ran.push_back("minigame"); }, &LocationType::MINIGAME);
    lastAnnounced->suspender()->release();
    screen->dispatchScreenReady();
    // The callbacks bound to the loaded location come first, then the ones for any location, each
    // group with the last registered first. The two for the map keep waiting.
    EXPECT_EQ(ran, (std::vector<std::string>{"minigame", "any 2", "any 1"}));
    ran.clear();

    // A room on the way does not run the map's callbacks.
    enter(LocationType::PLAY_ROOM, Value("hall"));
    EXPECT_TRUE(ran.empty());
    enter(LocationType::MAP);
    EXPECT_EQ(ran, (std::vector<std::string>{"map 2", "map 1"}));
}

// A callback for any location is meant for the move under way, so it is dropped with it when the
// player moves on before that location has loaded. The same goes for callbacks of the location
// left, while those for other places wait until their own is loaded.
TEST_F(CurrentScreenTest, AChangeDropsAnyAndTheLeftLocationsCallbacksButKeepsAThirdLocations) {
    loadProject();
    enter(LocationType::PLAY_ROOM, Value("kitchen"));
    std::vector<std::string> ran;
    screen->changeLocation(LocationType::MINIGAME, Value("pairs"));
    screen->registerOnLoadCallback([&] { ran.push_back("any"); });
    screen->registerOnLoadCallback([&] { ran.push_back("minigame"); }, &LocationType::MINIGAME);
    screen->registerOnLoadCallback([&] { ran.push_back("room"); }, &LocationType::PLAY_ROOM);
    screen->registerOnLoadCallback([&] { ran.push_back("map"); }, &LocationType::MAP);
    // The mini-game shows but is left before it reports that it has loaded.
    lastAnnounced->suspender()->release();
    enter(LocationType::MAP);
    EXPECT_EQ(ran, std::vector<std::string>{"map"});
    enter(LocationType::PLAY_ROOM, Value("hall"));
    // The room's callback was registered after the player had left the kitchen, outlived the visit
    // to the map and runs when a room loads next.
    EXPECT_EQ(ran, (std::vector<std::string>{"map", "room"}));
}

TEST_F(CurrentScreenTest, TheMapAlwaysGetsTheFirstTownAndAFriendMapItsRecord) {
    enter(LocationType::PRELOAD);
    // Without the project there is no town to show. The call throws before it changes anything:
    // the preloader stays loaded and the windows are not held.
    EXPECT_THROW(screen->changeLocation(LocationType::MAP), platform::core::MessageError);
    EXPECT_TRUE(screen->loaded());
    EXPECT_FALSE(windows->workingTrigger().triggerValue());
    loadProject();
    EXPECT_TRUE(assets->refers.empty());
    ScreenData carried;
    // Records the data that goes out with the request for a screen, to compare it with what the
    // announcement holds.
    screen->addScreen().add([&](const ScreenQueue::Item&, const ScreenData& data,
                                const ScreenQueue::Callback&) { carried = data; });
    // The data passed for the map is replaced by the first town, whatever the caller gave.
    screen->changeLocation(LocationType::MAP, Value("ignored"));
    const auto town = lastAnnounced->data().object<TownAsset>();
    ASSERT_TRUE(town);
    EXPECT_EQ(town, screen->townAsset()->firstTown());

    Value friendRecord = Value::object();
    friendRecord.set("id", "friend-7");
    screen->changeLocation(LocationType::FRIEND_MAP, friendRecord);
    EXPECT_EQ(carried.value().get("id").asText(), "friend-7");
    EXPECT_EQ(lastAnnounced->data().value().get("id").asText(), "friend-7");
}

TEST_F(CurrentScreenTest, TheTownsComeFromTheCommonFileAsItsRequestMergedIt) {
    // The end of preloading is what sends the request for the common file, and the map can be
    // entered once that is answered.
    in.getInstance<NtfPreloaderCompleted>()->dispatch();
    ASSERT_EQ(requested(*assets), "common/_project.json");
    // The JSON request has merged the included files: one request is all.
    arrive(*assets, delivered, R"({"data": {"town": [{"name": "harbour_town"}]}})");
    EXPECT_TRUE(assets->refers.empty());
    screen->changeLocation(LocationType::MAP);
    const auto town = lastAnnounced->data().object<TownAsset>();
    ASSERT_TRUE(town);
    EXPECT_EQ(town->name(), "harbour_town");
}

TEST_F(CurrentScreenTest, ALoadedLocationOpensTheFirstQueuedWindowAllowedThere) {
    loadProject();
    enter(LocationType::PLAY_ROOM, Value("kitchen"));
    // These display parameters allow the window on the map alone, so in the kitchen it stays
    // queued without being shown and without holding the working trigger.
    const auto mapOnly = window("quest", std::make_shared<MapWindowDisplayParams>());
    windows->addWindow(mapOnly);
    EXPECT_FALSE(windows->windowActive(mapOnly));
    EXPECT_FALSE(windows->workingTrigger().triggerValue());
    // Forgets what the setup caused, so the list below holds only the events of entering the map.
    events.clear();
    enter(LocationType::MAP);
    EXPECT_TRUE(windows->windowActive(mapOnly));
    EXPECT_EQ(events, (std::vector<std::string>{"removed none", "hide pointer", "added quest only"}));
}

namespace {

// The screens of a build without a laboratory.
struct NoLaboratory final : ScreenClasses {
    bool hasScreen(const LocationType& type) const override { return type != LocationType::LABORATORY; }
};

}  // namespace

// A change to a location without a screen is refused where it is asked: no
// screen is asked for, the windows are not held, and the player stays where they are.
TEST_F(CurrentScreenTest, AChangeToALocationWithoutAScreenIsRefusedAndThePlayerStays) {
    loadProject();
    in.map<ScreenClasses>().toValue(std::make_shared<NoLaboratory>());
    enter(LocationType::MAP);
    // Kept to show that the last announcement is still the same object after the refused change.
    const auto before = lastAnnounced;
    EXPECT_FALSE(screen->changeLocation(LocationType::LABORATORY));
    EXPECT_EQ(lastAnnounced, before) << "no screen is asked for";
    EXPECT_EQ(screen->locationType(), LocationType::MAP);
    EXPECT_TRUE(screen->loaded());
    EXPECT_FALSE(windows->workingTrigger().triggerValue());
    // A refusal leaves nothing behind that would block the next change.
    EXPECT_TRUE(screen->changeLocation(LocationType::PLAYER_ROOM)) << "the others change as ever";
}
