#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../../model/dataStorage/DataStorageFixture.h"
#include "../../model/profile/ProfileFixture.h"
#include "AnimationBuilder.h"
#include "RoomBuilder.h"
#include "game/application/RoomConfig.h"
#include "game/asset/common/AssetEnvironmentRoot.h"
#include "game/asset/common/cases/CaseAsset.h"
#include "game/asset/common/cases/CaseAssetList.h"
#include "game/asset/common/project/CaseProjectAssets.h"
#include "game/asset/common/project/ProjectFile.h"
#include "game/asset/common/project/ProjectFileLoader.h"
#include "game/asset/common/room/RoomAsset.h"
#include "game/asset/uiElements/AnimatedWindowView.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/command/room/CloseRoom.h"
#include "game/command/room/OpenRoom.h"
#include "game/command/room/RoomComplete.h"
#include "game/command/room/ShowLocationLevelWindow.h"
#include "game/command/room/StartOpenRoom.h"
#include "game/command/room/StartRoomTutor.h"
#include "game/command/room/SuspendRoom.h"
#include "game/command/room/openPowerUpsWindowComand.h"
#include "game/model/Environment.h"
#include "game/model/assets/CommonAssets.h"
#include "game/model/assets/atlas/Atlases.h"
#include "game/model/dataStorage/table/RoomTableRecord.h"
#include "game/model/room/OpenedRoom.h"
#include "game/model/room/PlayRoomCompleteParams.h"
#include "game/model/room/PlayRoomInfo.h"
#include "game/model/room/PlayRoomProfile.h"
#include "game/model/room/RoomWindows.h"
#include "game/model/room/roomMode/RoomModeFactories.h"
#include "game/model/social/SocialBuffs.h"
#include "game/notify/NtfAtlasItemRemoved.h"
#include "game/notify/NtfBuyButtonClicked.h"
#include "game/notify/NtfBuyTransactionTestClass.h"
#include "game/notify/NtfHexagonItemMach.h"
#include "game/notify/NtfInterviewEnd.h"
#include "game/notify/NtfInventoryItemAssetAdded.h"
#include "game/notify/NtfMinigameOpen.h"
#include "game/notify/NtfMinigamePairItemMach.h"
#include "game/notify/NtfPlayRoomSkillLevelUp.h"
#include "game/notify/NtfRequestToDisposeShowMeHow.h"
#include "game/notify/NtfRoomOpenedPowerUps.h"
#include "game/notify/NtfSaveTutorState.h"
#include "game/notify/NtfScrollToMapViewItemRequested.h"
#include "game/notify/NtfSetAnomalyInRoom.h"
#include "game/notify/NtfShowItemInfo.h"
#include "game/notify/NtfShowMeHowElementUI.h"
#include "game/notify/NtfUpdateMapPins.h"
#include "game/view/room/anomaly/Anomaly.h"
#include "game/view/windows/AnimatedWindowMediator.h"
#include "game/view/windows/WindowFixture.h"
#include "game/view/windows/buyPowerUps/BuyPowerUpSlotMediator.h"
#include "game/view/windows/buyPowerUps/BuyPowerUpSlotView.h"
#include "game/view/windows/buyPowerUps/BuyPowerUpWindowMediator.h"
#include "game/view/windows/buyPowerUps/BuyPowerUpWindowView.h"
#include "game/view/windows/levelup/LocationLevelUpItemMediator.h"
#include "game/view/windows/levelup/LocationLevelUpItemView.h"
#include "game/view/windows/levelup/LocationLevelUpModeMediator.h"
#include "game/view/windows/levelup/LocationLevelUpModeView.h"
#include "game/view/windows/levelup/LocationLevelUpWindowMediator.h"
#include "game/view/windows/levelup/LocationLevelUpWindowView.h"
#include "game/view/windows/room/CompleteDropItemMediator.h"
#include "game/view/windows/room/CompleteDropItemView.h"
#include "game/view/windows/room/EnterHogWindowMediator.h"
#include "game/view/windows/room/EnterHogWindowView.h"
#include "game/view/windows/room/LockedHogWindowMediator.h"
#include "game/view/windows/room/LockedHogWindowView.h"
#include "game/view/windows/room/RoomCompleteWindowMediator.h"
#include "game/view/windows/room/RoomCompleteWindowView.h"
#include "game/view/windows/room/RoomDropItemMediator.h"
#include "game/view/windows/room/RoomDropItemView.h"
#include "game/view/windows/room/RoomPowerupItemMediator.h"
#include "game/view/windows/room/RoomPowerupItemView.h"
#include "game/view/windows/room/RoomWindowViews.h"
#include "game/view/windows/room/TimeOverWindowMediator.h"
#include "game/view/windows/room/TimeOverWindowView.h"
#include "platform/mvc/CommandMap.h"
#include "platform/runtime/LocalStoreRegistry.h"
#include "support/ContentDir.h"

namespace roomflowtest {

namespace fs = std::filesystem;

// Room play as the game wires it, over the demo's own data: the real loader, windows list
// and mediators (WindowFixture); the player wired as the game wires it, started by the
// common assets built from the demo's common project file, read from the storage folder
// with its includes; the harbour case's file beside it and the pier's room pack where the
// game unpacks it; the room's notifications, commands and windows as the room and
// application configurations map them; the window packs of the content.
struct RoomFlowFixture : windowtest::WindowFixture {
    RoomFlowFixture();
    ~RoomFlowFixture() override;
    std::unique_ptr<platform::runtime::LocalStoreRegistry> registry;
    profiletest::ProfileWiring wiring;
    std::unique_ptr<platform::mvc::CommandMap> commands;
    std::shared_ptr<game::CommonAssets> common;
    std::shared_ptr<game::OpenedRoom> opened;
    std::vector<std::string> heard;
    std::vector<platform::mvc::ScopedConnection> listening;

    void SetUp() override;
    void TearDown() override;

    // The notifications, commands and windows of room play, as RoomConfig and
    // ApplicationConfig map them.
    void mapRoom();
    template <class N>
    static void mapOnce(platform::mvc::Injector& injector) {
        if (!injector.hasMapping<N>()) injector.map<N>().asSingleton();
    }

    // The room notifications a play sends out, in order, as the test reads them.
    void listen();
    std::vector<std::string> takeHeard();

    // The rooms of the harbour case, read as the game reads the case file.
    std::shared_ptr<game::RoomAsset> harbourRoom(const std::string& name);
    // A registered profile of the room.
    std::shared_ptr<game::PlayRoomProfile> registered(const std::shared_ptr<game::RoomAsset>& room);
    std::shared_ptr<game::RoomTableRecord> record(const game::PlayRoomProfile& profile);
    // A registered profile of a room of the harbour case made from its entry (JSON), at that
    // skill level with those points.
    std::shared_ptr<game::PlayRoomProfile> room(const std::string& entry, int level = 1, int points = 0);

    // The change log's pending cases (storagetest::describeCase), the start's "profile_init" left out.
    std::vector<std::string> cases();

    // The location becomes the current one, as its screen reports it ready.
    void enterLocation(const game::LocationType& type);

    template <class W>
    std::shared_ptr<W> window() const {
        return windows->getWindowByClass<W>();
    }
    // Turns until the window of that class is open, filled and slid in.
    template <class W>
    std::shared_ptr<W> shown() {
        std::shared_ptr<W> found;
        EXPECT_TRUE(until([&] {
            // The slides, of the window and of those it waits for, run meanwhile.
            advance(0.05);
            found = window<W>();
            return found && found->isWindowReady();
        })) << "no window is shown";
        return found;
    }
    static void click(game::UIButton* button);
    void frames(double seconds);

    void copy(const fs::path& from, const fs::path& to);
    void installAnimation(const std::string& name);
};

}  // namespace roomflowtest
