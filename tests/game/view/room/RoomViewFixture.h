#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <tuple>
#include <vector>

#include "AnimationBuilder.h"
#include "RoomBuilder.h"
#include "game/application/RoomConfig.h"
#include "game/asset/common/AssetEnvironment.h"
#include "game/asset/common/room/RoomAsset.h"
#include "game/model/dataStorage/WebDataStorage.h"
#include "game/model/dataStorage/table/DataTableType.h"
#include "game/model/room/OpenedRoom.h"
#include "game/model/room/PlayRoomInfo.h"
#include "game/model/room/PlayRoomProfile.h"
#include "game/model/room/RoomGameModeType.h"
#include "game/model/room/item/PlayRoomItemInfo.h"
#include "game/model/room/placement/IRoomItemsContainer.h"
#include "game/model/room/roomMode/RoomModeFactories.h"
#include "game/notify/NtfDataStorageRecordAdded.h"
#include "game/notify/NtfDataStorageRecordRemoved.h"
#include "game/notify/NtfDataStorageRecordUpdate.h"
#include "game/notify/NtfGameModeRequireAdded.h"
#include "game/notify/NtfGameModeRequireRemoved.h"
#include "game/notify/NtfGameModeRequireRequest.h"
#include "game/notify/NtfPlaRoomProfileUnlock.h"
#include "game/notify/NtfPlayRoomComplete.h"
#include "game/notify/NtfPlayRoomProfileRequest.h"
#include "game/notify/NtfPlayRoomSkillLevelUp.h"
#include "game/notify/NtfRequestFirstTimePlay.h"
#include "game/notify/NtfResourceReferCompleted.h"
#include "game/notify/NtfSetAnomalyInRoom.h"
#include "game/utils/TweenAnimationUtils.h"
#include "game/view/room/RoomItemMediator.h"
#include "game/view/room/RoomItemPairSelection.h"
#include "game/view/room/RoomItemView.h"
#include "game/view/room/RoomMediator.h"
#include "game/view/room/RoomSplitView.h"
#include "game/view/room/RoomView.h"
#include "game/view/utils/ControlFixture.h"
#include "game/view/utils/ViewPortRoot.h"
#include "platform/anim/TimelineMovie.h"
#include "platform/core/Random.h"
#include "platform/display/BlurFilter.h"
#include "platform/display/Juggler.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/runtime/LocalStoreRegistry.h"
#include "support/ContentDir.h"

namespace roomviewtest {

using namespace game;
namespace pd = platform::display;
using Pointer = platform::runtime::PointerEvent;
using Strings = std::vector<std::string>;

inline std::filesystem::path contentFolder() {
    return testsupport::contentDir();
}

// The demo game's pier record, reading its packs from the test's application folder.
inline std::shared_ptr<RoomAsset> pierRecord(const std::string& backSrc) {
    std::ifstream file(contentFolder() / "project/harbour/_project.json");
    nlohmann::json project = nlohmann::json::parse(file);
    nlohmann::json pier = project["data"]["room"][0];
    pier["src"] = "app:/rooms/pier.zip";
    pier["backSrc"] = backSrc;
    pier["shadows"] = "app:/rooms/pier_shadows.zip";
    return std::make_shared<RoomAsset>(std::make_shared<AssetEnvironment>("case_1", nullptr),
                                       platform::core::Value::fromJson(pier.dump()),
                                       RoomAsset::Location{platform::core::Value("case_1")});
}

// The pier, opened on the real loader, shown in its view port on a 1334 x 750 stage with
// the room's mediators; what the room announces is written down in order.
struct RoomViewFixture : controltest::ControlFixture {
    test::ViewPortRoot root{1334, 750};
    std::shared_ptr<OpenedRoom> opened;
    std::shared_ptr<PlayRoomInfo> info;
    std::shared_ptr<RoomView> view;
    Strings heard;
    std::vector<platform::mvc::ScopedConnection> listening;
    // The store that a room opened in a chosen mode keeps its profile in.
    std::unique_ptr<platform::runtime::LocalStoreRegistry> registry;
    platform::core::Random random{3};

    void SetUp() override {
        ControlFixture::SetUp();
        TweenAnimationUtils::useJuggler(&display.juggler());
        RoomConfig::Notifications::mapSingletons(in);
        in.map<NtfRequestFirstTimePlay>().asSingleton();
        in.map<OpenedRoom>().asSingleton();
        in.map<RoomItemPairSelection>().asSingleton();
        in.map<RoomModeFactories>().asSingleton();
        mediators->map<RoomView>().toMediator<RoomMediator>();
        mediators->map<RoomItemView>().toMediator<RoomItemMediator>();
        opened = in.getInstance<OpenedRoom>();

        const auto packs = content::RoomBuilder::buildFile(contentFolder() / "rooms/pier.json");
        write(dir / "app/rooms/pier.zip", std::string(packs.room.begin(), packs.room.end()));
        write(dir / "app/rooms/pier_shadows.zip", std::string(packs.shadows.begin(), packs.shadows.end()));
        const auto back =
            content::AnimationBuilder::buildFile(contentFolder() / "animations/storage/rooms/pier_back.json");
        write(dir / "app/rooms/pier_back.zip", std::string(back.begin(), back.end()));

        const auto record = [this](const std::string& what) {
            return [this, what](const auto&...) { heard.push_back(what); };
        };
        listening.push_back(in.getInstance<NtfPlayRoomOpened>()->add(record("opened")));
        listening.push_back(in.getInstance<NtfPlayRoomReady>()->add(record("ready")));
        listening.push_back(in.getInstance<NtfRequestFirstTimePlay>()->add(record("first play")));
        listening.push_back(in.getInstance<NtfPlayRoomClosed>()->add(record("closed")));
        listening.push_back(in.getInstance<NtfPlayRoomItemClicked>()->add(
            [this](const std::shared_ptr<IPlayRoomItemInfo>& item) {
                heard.push_back("clicked " + item->clipName());
            }));
        listening.push_back(
            in.getInstance<NtfAnimatePowerUp>()->add([this](const std::string& kind, bool on) {
                heard.push_back("power-up " + kind + (on ? " on" : " off"));
            }));
        listening.push_back(in.getInstance<NtfAddClickEffect>()->add(
            [this](pd::Point, const std::string& kind) { heard.push_back("effect " + kind); }));
    }
    void TearDown() override {
        if (view && view->stage()) display.stage().removeChild(view.get());
        listening.clear();
        TweenAnimationUtils::useJuggler(nullptr);
        ControlFixture::TearDown();
        if (registry) platform::runtime::LocalStoreRegistry::install(nullptr);
        registry.reset();
    }

    // The pier's info with its items placed, as the opening leaves it.
    std::shared_ptr<PlayRoomInfo> openPier(const std::string& backSrc = "app:/rooms/pier_back.zip",
                                           const RoomGameModeType* mode = nullptr) {
        auto profile = std::make_shared<PlayRoomProfile>(pierRecord(backSrc));
        if (mode) {
            // A mode is kept in the room's record, so the profile is registered on a store.
            useStore();
            in.injectInto(profile);
            profile->register_();
            profile->setGameMode(*mode);
        }
        auto made = std::make_shared<PlayRoomInfo>(profile);
        in.injectInto(made);
        bool placed = false;
        listening.push_back(in.getInstance<NtfResourceReferCompleted>()->add(
            [&placed, made](const std::shared_ptr<IResourceRefer>& refer) {
                placed = placed || refer == made;
            }));
        made->register_();
        EXPECT_TRUE(until([&] { return placed; })) << made->error();
        opened->openRoom(made);
        return made;
    }
    // Each notification mapped as one shared instance unless it is mapped already.
    template <class... N>
    void shareAll() {
        ((in.hasMapping<N>() ? void() : in.map<N>().asSingleton()), ...);
    }
    void useStore() {
        if (registry) return;
        registry = std::make_unique<platform::runtime::LocalStoreRegistry>(dir / "storage", clock);
        platform::runtime::LocalStoreRegistry::install(registry.get());
        DataTableType::setUp(static_cast<double>(clock.nowMs()), random);
        shareAll<NtfDataStorageRecordAdded, NtfDataStorageRecordRemoved, NtfDataStorageRecordUpdate,
                 NtfPlaRoomProfileUnlock, NtfPlayRoomSkillLevelUp, NtfGameModeRequireRequest,
                 NtfGameModeRequireAdded, NtfGameModeRequireRemoved, NtfPlayRoomProfileRequest,
                 NtfSetAnomalyInRoom, NtfPlayRoomComplete>();
        in.map<DataStorage>().toSingleton<WebDataStorage>();
        std::static_pointer_cast<WebDataStorage>(in.getInstance<DataStorage>())->register_();
    }
    // The view port on the stage, built from the loaded packs (not yet ready).
    RoomView& shown(float width = 1334, float height = 750, const RoomGameModeType* mode = nullptr) {
        info = openPier("app:/rooms/pier_back.zip", mode);
        view = std::make_shared<RoomView>(info);
        view->setWidth(width);
        view->setHeight(height);
        display.stage().addChild(view);
        EXPECT_TRUE(until([&] { return view->roomClip() != nullptr; }));
        return *view;
    }
    void advance(double ms) {
        clock.advance(ms);
        loop->turn();
    }
    void frame(double seconds = 1.0 / 60) { display.advanceTime(seconds); }
    void finger(Pointer::Phase phase, pd::Point at, int id = 0) {
        display.handleInput(Pointer{phase, id, at.x, at.y});
        frame();
    }
    // Puts the item on the search list.
    std::shared_ptr<PlayRoomItemInfo> listed(size_t index) { return listed(info->items().at(index)); }
    std::shared_ptr<PlayRoomItemInfo> listed(const std::shared_ptr<PlayRoomItemInfo>& item) {
        item->setVisible(true);
        item->setInStack(true);
        return item;
    }
    // The room's item of that clip, placed or not, or none.
    std::shared_ptr<PlayRoomItemInfo> itemOfClip(const std::string& clipName) const {
        for (const auto& item : info->container()->allItems())
            if (item->clipName() == clipName) return item;
        return nullptr;
    }
    RoomItemView& viewOf(const PlayRoomItemInfo& item) {
        auto found = std::dynamic_pointer_cast<RoomItemView>(view->getRoomItemClip(item));
        EXPECT_NE(found, nullptr) << item.clipName();
        return *found;
    }
    pd::Point centreOf(pd::DisplayObject& object) {
        const pd::Rect r = object.getBounds(&display.stage());
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    // A touch that begins at `at`, moves `moves` times and ends `drift` to the right.
    void drag(pd::Point at, int moves, float drift) {
        finger(Pointer::Phase::Down, at);
        for (int i = 1; i <= moves; ++i)
            finger(Pointer::Phase::Move,
                   {at.x + drift * static_cast<float>(i) / static_cast<float>(moves), at.y});
        finger(Pointer::Phase::Up, {at.x + drift, at.y});
        frame(1);
    }
    Strings clicks() const {
        Strings out;
        for (const auto& line : heard)
            if (line.rfind("clicked", 0) == 0 || line.rfind("effect", 0) == 0 ||
                line.rfind("power-up", 0) == 0)
                out.push_back(line);
        return out;
    }
};

}  // namespace roomviewtest
