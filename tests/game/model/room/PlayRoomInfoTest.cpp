/*
 * Builds the pier room as a real archive and checks which items a play sets out, how a failed load
 * is reported, and how the opened room is held. The loading tests write an archive under the
 * loader fixture's folder, register a play info for it and turn the loop until a signal or an
 * error arrives. Results come back through listeners that append to lists, so the tests compare
 * the number of announcements as well as their content. The last test needs no archive and works
 * on profiles alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "RoomBuilder.h"
#include "RoomProfileFixture.h"
#include "game/asset/common/AssetEnvironment.h"
#include "game/asset/common/room/RoomAsset.h"
#include "game/model/assets/download/LoaderFixture.h"
#include "game/model/room/OpenedRoom.h"
#include "game/model/room/PlayRoomInfo.h"
#include "game/model/room/PlayRoomItemType.h"
#include "game/model/room/RoomGameModeType.h"
#include "game/model/room/item/PlayRoomItemInfo.h"
#include "game/model/room/placement/IRoomItemsContainer.h"
#include "game/notify/NtfPlayRoomClosed.h"
#include "game/notify/NtfPlayRoomItemInStackChanged.h"
#include "game/notify/NtfPlayRoomItemVisibleChanged.h"
#include "game/notify/NtfPlayRoomOpened.h"
#include "game/notify/NtfResourceReferCompleted.h"
#include "game/utils/TweenAnimationUtils.h"
#include "platform/core/Random.h"
#include "platform/display/Juggler.h"
#include "support/ContentDir.h"

using namespace game;
using Strings = std::vector<std::string>;

namespace {

const std::filesystem::path CONTENT(testsupport::contentDir());

// The demo game's pier record, its packs read from the application folder.
std::shared_ptr<RoomAsset> pierRecord(const std::string& src) {
    // If the project file cannot be opened, the parse meets empty input and throws, so a wrong
    // content folder stops the test here.
    std::ifstream file(CONTENT / "project/harbour/_project.json");
    nlohmann::json project = nlohmann::json::parse(file);
    nlohmann::json pier = project["data"]["room"][0];
    // Replacing the source lets each test point the same record at its own archive, whole or
    // broken.
    pier["src"] = src;
    return std::make_shared<RoomAsset>(std::make_shared<AssetEnvironment>("case_1", nullptr),
                                       platform::core::Value::fromJson(pier.dump()),
                                       RoomAsset::Location{platform::core::Value("case_1")});
}

// The built pier on the real loader.
struct PlayRoomInfoTest : loadertest::LoaderFixture {
    platform::display::Juggler juggler;
    // One entry per completed resource. Comparing with a single "info" therefore proves that the
    // play info completed, once, and that nothing else did.
    Strings completed;
    std::vector<platform::mvc::ScopedConnection> listening;

    void SetUp() override {
        LoaderFixture::SetUp();
        // The animation helper keeps a plain pointer to this fixture's juggler, so TearDown has to
        // take it back before the fixture is destroyed.
        TweenAnimationUtils::useJuggler(&juggler);
        in.map<NtfPlayRoomItemVisibleChanged>().asSingleton();
        in.map<NtfPlayRoomItemInStackChanged>().asSingleton();
        const auto packs = content::RoomBuilder::buildFile(CONTENT / "rooms/pier.json");
        // The archive must be in place before open runs, because the app:/rooms/pier.zip source is
        // read from this folder.
        write(dir / "app/rooms/pier.zip", std::string(packs.room.begin(), packs.room.end()));
        listening.push_back(in.getInstance<NtfResourceReferCompleted>()->add(
            [this](const std::shared_ptr<IResourceRefer>& refer) {
                completed.push_back(std::dynamic_pointer_cast<PlayRoomInfo>(refer) ? "info" : "other");
            }));
    }
    void TearDown() override {
        TweenAnimationUtils::useJuggler(nullptr);
        LoaderFixture::TearDown();
    }

    std::shared_ptr<PlayRoomInfo> open(const std::string& src) {
        auto info = std::make_shared<PlayRoomInfo>(std::make_shared<PlayRoomProfile>(pierRecord(src)));
        in.injectInto(info);
        info->register_();
        // The wait ends on success or on an error, and the info is returned either way, so the
        // caller must check the outcome. The list is not cleared here: a second call in one test
        // would find the old entry and not wait.
        testsupport::turnUntil(*loop, [&] { return !completed.empty() || !info->error().empty(); });
        return info;
    }
};

std::string nameOf(const std::string& key) {
    // Cuts at the last underscore: "pier:anchor_01" gives "pier:anchor". A key without one comes
    // back whole, since substr then takes everything.
    return key.substr(0, key.rfind('_'));
}

}  // namespace

TEST_F(PlayRoomInfoTest, TheFirstPlayOfThePierSearchesItsEasyPoolThenOneDecoyPerOtherName) {
    const auto info = open("app:/rooms/pier.zip");
    ASSERT_EQ(completed, Strings{"info"}) << info->error();
    Strings placed;
    for (const auto& item : info->items()) placed.push_back(item->shortName());
    // Has to stop the test on a mismatch, because the next step reads four entries without
    // checking the length.
    ASSERT_EQ(placed.size(), 12u);
    // Level 1 picks its whole easy pool, in any order.
    const std::set<std::string> picks(placed.begin(), placed.begin() + 4);
    // A set ignores the random order and also exposes a repeated pick, which would leave fewer
    // than four names.
    EXPECT_EQ(picks,
              (std::set<std::string>{"pier:anchor_01", "pier:rope_01", "pier:net_01", "pier:bucket_01"}));
    // Then one variant of every other name, in name order.
    Strings decoys;
    for (size_t i = 4; i < placed.size(); ++i) decoys.push_back(nameOf(placed[i]));
    EXPECT_EQ(decoys, (Strings{"pier:bell", "pier:buoy", "pier:compass", "pier:hook", "pier:lantern",
                               "pier:oar", "pier:spyglass", "pier:whistle"}));
    // Every variant was scanned; masks, scenery and the bounds are not items.
    EXPECT_EQ(info->allItems().size(), 24u);
    // The four picks and eight decoys make up these 12 items, half of the 24 scanned variants.
    EXPECT_EQ(info->getItems(PlayRoomItemType::ITEM).size(), 12u);
    EXPECT_TRUE(info->availableItems().empty());
    EXPECT_EQ(info->mode(), &RoomGameModeType::WORDS);

    // Placed items were injected: they announce themselves.
    int visibleHeard = 0;
    listening.push_back(in.getInstance<NtfPlayRoomItemVisibleChanged>()->add(
        [&](const std::shared_ptr<PlayRoomItemInfo>&) { ++visibleHeard; }));
    const auto anchor = info->items()[0];
    anchor->setVisible(true);
    anchor->setInStack(true);
    // Still one after two changes: entering the stack does not count as a change of visibility.
    EXPECT_EQ(visibleHeard, 1);
    EXPECT_EQ(info->availableItems().size(), 1u);
    // All twelve placed items have different names, so the anchor has no twin to find.
    EXPECT_EQ(info->getSameItem(*anchor), nullptr);

    info->remove();
    // After removal the info lets go of its profile, and its mode reads as null as well.
    EXPECT_EQ(info->roomProfile(), nullptr);
    EXPECT_EQ(info->mode(), nullptr);
}

TEST_F(PlayRoomInfoTest, ABrokenPackFailsNamingPackAndSymbolAndTellsItsRegistrar) {
    // The shadows pack is a keyframe zip without the room movie.
    const auto packs = content::RoomBuilder::buildFile(CONTENT / "rooms/pier.json");
    write(dir / "app/rooms/broken.zip", std::string(packs.shadows.begin(), packs.shadows.end()));
    auto info = std::make_shared<PlayRoomInfo>(
        std::make_shared<PlayRoomProfile>(pierRecord("app:/rooms/broken.zip")));
    in.injectInto(info);
    Strings told;
    // The listener goes on before registration so that the failure cannot be missed, which is why
    // this test does not use open.
    listening.push_back(info->failedSignal().add([&](const std::string& error) { told.push_back(error); }));
    info->register_();
    testsupport::turnUntil(*loop, [&] { return !told.empty(); });
    EXPECT_EQ(told, Strings{"room pack app:/rooms/broken.zip has no symbol Room_Interiere"});
    EXPECT_TRUE(completed.empty());
    EXPECT_EQ(info->container(), nullptr);
    // The loader reports it (the message and its stack trace arrive in either order).
    ASSERT_FALSE(told.empty());
    // Fetches the reports afresh on each turn and searches inside the bodies, since the message is
    // only part of what is sent.
    const auto holdsMessage = [&] {
        const auto sent = reports();
        return std::any_of(sent.begin(), sent.end(),
                           [&](const std::string& body) { return body.find(told[0]) != std::string::npos; });
    };
    EXPECT_TRUE(testsupport::turnUntil(*loop, holdsMessage, std::chrono::milliseconds(10000)));
}

namespace {

struct OpenedRoomTest : roomtest::RoomProfileFixture {};

}  // namespace

TEST_F(OpenedRoomTest, EveryOpeningIsAcceptedAndTheInfoKeepsTheModeItWasOpenedWith) {
    injector->map<NtfPlayRoomOpened>().asSingleton();
    injector->map<NtfPlayRoomClosed>().asSingleton();
    injector->map<OpenedRoom>().asSingleton();
    const auto opened = injector->getInstance<OpenedRoom>();
    Strings heard;
    platform::mvc::ScopedConnection listening = injector->getInstance<NtfPlayRoomOpened>()->add(
        [&](const std::shared_ptr<PlayRoomInfo>& info) { heard.push_back(info->roomProfile()->roomName()); });

    const auto pier = registered(room(R"({"name": "pier"})"));
    const auto dock = registered(room(R"({"name": "dock"})"));
    pier->setGameMode(RoomGameModeType::NIGHT);
    const auto first = std::make_shared<PlayRoomInfo>(pier);
    // The profile moves on to another mode after the info was made, which shows that the info took
    // its mode at construction.
    pier->setGameMode(RoomGameModeType::PAIR);
    EXPECT_EQ(first->mode(), &RoomGameModeType::NIGHT);

    EXPECT_TRUE(opened->openRoom(first));
    // The first room was never closed, yet the second is accepted and replaces it.
    EXPECT_TRUE(opened->openRoom(std::make_shared<PlayRoomInfo>(dock)));
    EXPECT_EQ(opened->info()->roomProfile(), dock);
    // Holding an info is not the same as being opened: openRoom alone leaves this false.
    EXPECT_FALSE(opened->isOpened());
    EXPECT_EQ(heard, (Strings{"pier", "dock"}));

    opened->bombUseCount = 2;
    opened->overTimeUseCount = 1;
    opened->clearPowerUpCounters();
    EXPECT_EQ(
        opened->bombUseCount + opened->laserUseCount + opened->flashLightUseCount + opened->overTimeUseCount,
        0);
}
