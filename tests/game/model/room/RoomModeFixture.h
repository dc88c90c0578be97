/*
 * Gives the room mode tests a shared fixture along with doubles that record what play asks of the
 * windows and the search panel. A test calls openPier, then play to get a running controller, and
 * drives it with tap, land and frame. What happened is read back from the found names, the
 * suspension handles and the two doubles.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "RoomBuilder.h"
#include "game/asset/common/AssetEnvironment.h"
#include "game/asset/common/room/RoomAsset.h"
#include "game/model/assets/download/LoaderFixture.h"
#include "game/model/room/ISearchListPanel.h"
#include "game/model/room/OpenedRoom.h"
#include "game/model/room/PlayRoomCompleteParams.h"
#include "game/model/room/PlayRoomInfo.h"
#include "game/model/room/PlayRoomProfile.h"
#include "game/model/room/PlayRoomScore.h"
#include "game/model/room/RoomWindows.h"
#include "game/model/room/item/PlayRoomItemInfo.h"
#include "game/model/room/roomMode/DefaultRoomController.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/notify/NtfAnimatePowerUp.h"
#include "game/notify/NtfClearRoomEffects.h"
#include "game/notify/NtfInterviewEnd.h"
#include "game/notify/NtfOverTimePowerUPActivated.h"
#include "game/notify/NtfOverTimeWindow.h"
#include "game/notify/NtfPlayRoomAnomalyAnimate.h"
#include "game/notify/NtfPlayRoomClosed.h"
#include "game/notify/NtfPlayRoomFreezeTime.h"
#include "game/notify/NtfPlayRoomItemClicked.h"
#include "game/notify/NtfPlayRoomItemFound.h"
#include "game/notify/NtfPlayRoomItemInStackChanged.h"
#include "game/notify/NtfPlayRoomItemInStackUpdated.h"
#include "game/notify/NtfPlayRoomItemRemovedFromStack.h"
#include "game/notify/NtfPlayRoomItemVisibleChanged.h"
#include "game/notify/NtfPlayRoomOpened.h"
#include "game/notify/NtfPlayRoomReady.h"
#include "game/notify/NtfPlayRoomScorePaused.h"
#include "game/notify/NtfPlayRoomScoreResumed.h"
#include "game/notify/NtfPlayRoomSuspended.h"
#include "game/notify/NtfPlayRoomUnFreezeTime.h"
#include "game/notify/NtfResourceReferCompleted.h"
#include "game/notify/NtfRoomInited.h"
#include "game/notify/NtfRoomMissClick.h"
#include "game/notify/NtfRoomTimeWarning.h"
#include "game/notify/NtfSaveTutorState.h"
#include "game/notify/NtfisWindowOpened.h"
#include "game/utils/TweenAnimationUtils.h"
#include "game/utils/extensions/actor/ActorInjector.h"
#include "game/utils/trigger/Suspended.h"
#include "platform/display/Juggler.h"
#include "platform/runtime/LocalStoreRegistry.h"
#include "support/ContentDir.h"

namespace roommode {

using namespace game;
using Names = std::vector<std::string>;
using Item = std::shared_ptr<PlayRoomItemInfo>;
using Items = std::vector<Item>;

// The windows room play asks for, recorded.
struct Windows : RoomWindows {
    // One entry per request, so a test can tell no completion from one and from a repeated one.
    std::vector<std::shared_ptr<PlayRoomCompleteParams>> results;
    bool timeOverIsOpen = false;
    // Set by the test to act as if a tutorial dialog were on screen.
    bool tutorialDialog = false;

    // Does nothing, so the time-over flag and the recorded results survive a call.
    void closeAllWindows() override {}
    void openRoomComplete(std::shared_ptr<PlayRoomCompleteParams> params) override {
        results.push_back(std::move(params));
    }
    // Follows from the record: once a completion has been requested, the window counts as open
    // from then on.
    bool roomCompleteOpen() const override { return !results.empty(); }
    void openTimeOver(int32_t, bool) override { timeOverIsOpen = true; }
    void closeTimeOver() override { timeOverIsOpen = false; }
    bool timeOverOpen() const override { return timeOverIsOpen; }
    void requestAdContent() override {}
    void openBank(const std::string&) override {}
    bool tutorialDialogShown() const override { return tutorialDialog; }
    // Reports that no dialog opened and drops the callback, which is never called.
    bool openDialog(const std::string&, const std::string&, std::function<void()>) override { return false; }
};

// The search list panel: whether its list shows.
struct SearchList : ISearchListPanel {
    // Every call is kept in order, so hiding and showing again reads as {false, true}, and a
    // repeated call would show up as well.
    std::vector<bool> shown;
    void setSearchListVisible(bool value) override { shown.push_back(value); }
};

// The pier on the real loader, opened in a chosen mode with a chosen number of names from
// each of its pools: its easy names have one variant each, its medium and hard names two
// to four.
struct RoomModeFixture : loadertest::LoaderFixture {
    RoomModeFixture();
    ~RoomModeFixture() override;
    // Moved by frame() alone and separate from `clock`, so advancing one leaves the other where it
    // was.
    platform::display::Juggler juggler;
    std::unique_ptr<platform::runtime::LocalStoreRegistry> registry;
    std::shared_ptr<Windows> windows = std::make_shared<Windows>();
    std::shared_ptr<SearchList> searchList = std::make_shared<SearchList>();
    std::shared_ptr<OpenedRoom> opened;
    std::shared_ptr<PlayRoomInfo> info;
    // The callbacks behind these write to `found` and `suspensions`, which are destroyed before
    // this member. TearDown therefore clears the connections first.
    std::vector<platform::mvc::ScopedConnection> listening;
    // Short names in the order they were found; it grows until a test clears it.
    Names found;
    // Holding the handles lets a test decide when each suspension ends.
    std::vector<std::shared_ptr<Suspended>> suspensions;

    template <class N>
    std::shared_ptr<N> ntf() {
        return in.getInstance<N>();
    }

    void SetUp() override;
    void TearDown() override;

    // The fold expression maps the listed types one after another, each as a singleton.
    template <class... N>
    void mapNotifications() {
        (in.map<N>().asSingleton(), ...);
    }

    // Writes the counts, the time and the mode into the room's first skill level. It needs SetUp
    // to have run, and may be called again within a test, which replaces `info` with a newly
    // loaded room.
    void openPier(const std::string& mode, int easy, int medium, int hard = 0, int time = 300);

    // A registered controller of the opened room, its items filled; `ready` starts it.
    template <class C>
    std::shared_ptr<C> play(bool ready = true) {
        // The profile comes from `info`, so openPier has to come first.
        auto controller = std::make_shared<C>(info->roomProfile());
        in.getInstance<ActorInjector>()->registerActor(controller);
        // The fill waits for a delay on the test clock. Jumping over the delay and then turning
        // the loop puts the items in place before the ready notification goes out.
        clock.advance(DefaultRoomController::FILL_DELAY_MS);
        turns();
        // Pass false to look at the filled room before play starts, or to send this notification
        // from the test.
        if (ready) ntf<NtfPlayRoomReady>()->dispatch(info);
        return controller;
    }

    static Names names(const Items& items);
    // The name of each searched item, in the room's order.
    Names stackNames() const;
    // How many variants of the item's name the room's clip holds.
    size_t variants(const PlayRoomItemInfo& item) const;
    // Dispatches the click directly, without any position or hit test, so even an item that is not
    // listed can be tapped.
    void tap(const std::shared_ptr<IPlayRoomItemInfo>& item);
    // Reports that a found item has left the list. It is a step of its own after tap, and a test
    // has to call it for each item.
    void land(const Item& item);
    void frame(double seconds);
};

}  // namespace roommode
