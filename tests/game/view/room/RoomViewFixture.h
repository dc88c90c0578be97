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
    RoomViewFixture();
    ~RoomViewFixture() override;
    test::ViewPortRoot root{1334, 750};
    std::shared_ptr<OpenedRoom> opened;
    std::shared_ptr<PlayRoomInfo> info;
    std::shared_ptr<RoomView> view;
    Strings heard;
    std::vector<platform::mvc::ScopedConnection> listening;
    // The store that a room opened in a chosen mode keeps its profile in.
    std::unique_ptr<platform::runtime::LocalStoreRegistry> registry;
    platform::core::Random random{3};

    void SetUp() override;
    void TearDown() override;

    // The pier's info with its items placed, as the opening leaves it.
    std::shared_ptr<PlayRoomInfo> openPier(const std::string& backSrc = "app:/rooms/pier_back.zip",
                                           const RoomGameModeType* mode = nullptr);
    // Each notification mapped as one shared instance unless it is mapped already.
    template <class... N>
    void shareAll() {
        ((in.hasMapping<N>() ? void() : in.map<N>().asSingleton()), ...);
    }
    void useStore();
    // The view port on the stage, built from the loaded packs (not yet ready).
    RoomView& shown(float width = 1334, float height = 750, const RoomGameModeType* mode = nullptr);
    void advance(double ms);
    void frame(double seconds = 1.0 / 60);
    void finger(Pointer::Phase phase, pd::Point at, int id = 0);
    // Puts the item on the search list.
    std::shared_ptr<PlayRoomItemInfo> listed(size_t index);
    std::shared_ptr<PlayRoomItemInfo> listed(const std::shared_ptr<PlayRoomItemInfo>& item);
    // The room's item of that clip, placed or not, or none.
    std::shared_ptr<PlayRoomItemInfo> itemOfClip(const std::string& clipName) const;
    RoomItemView& viewOf(const PlayRoomItemInfo& item);
    pd::Point centreOf(pd::DisplayObject& object);
    // A touch that begins at `at`, moves `moves` times and ends `drift` to the right.
    void drag(pd::Point at, int moves, float drift);
    Strings clicks() const;
};

}  // namespace roomviewtest
