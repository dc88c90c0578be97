#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "AnimationBuilder.h"
#include "RoomBuilder.h"
#include "game/application/ApplicationConfig.h"
#include "game/application/RoomConfig.h"
#include "game/command/room/ApplyMissClickTimeEffect.h"
#include "game/command/room/GameModeCheck.h"
#include "game/command/room/ResetCombo.h"
#include "game/command/room/RoomFlowFixture.h"
#include "game/model/ScreenSize.h"
#include "game/model/room/PlayRoomInfo.h"
#include "game/model/room/PlayRoomScore.h"
#include "game/model/room/item/PlayRoomItemInfo.h"
#include "game/model/screens/CurrentScreen.h"
#include "game/notify/NtfPlayRoomItemClicked.h"
#include "game/notify/NtfPlayRoomReady.h"
#include "game/notify/NtfPlayRoomStartAnimationComplete.h"
#include "game/notify/NtfRoomBottomMenuReady.h"
#include "game/notify/NtfRoomTopMenuReady.h"
#include "game/view/room/RoomItemMediator.h"
#include "game/view/room/RoomItemPairSelection.h"
#include "game/view/room/RoomItemView.h"
#include "game/view/room/RoomMediator.h"
#include "game/view/room/RoomView.h"
#include "game/view/room/effects/ClickEffectMediator.h"
#include "game/view/room/effects/ClickEffectView.h"
#include "game/view/room/effects/MissClickTimeEffectView.h"
#include "game/view/room/effects/MissClickTimeEffectViewMediator.h"
#include "game/view/room/effects/RoomItemRemoveEffectMediator.h"
#include "game/view/room/effects/RoomItemRemoveEffectView.h"
#include "game/view/room/panels/RoomBottomMenuMediator.h"
#include "game/view/room/panels/RoomBottomMenuView.h"
#include "game/view/room/panels/RoomSideMenuView.h"
#include "game/view/room/panels/RoomTopMenuMediator.h"
#include "game/view/room/panels/RoomTopMenuView.h"
#include "game/view/room/pause/PauseScreenMediator.h"
#include "game/view/room/pause/PauseScreenView.h"
#include "game/view/room/screen/RoomScreenMediator.h"
#include "game/view/room/screen/RoomScreenView.h"
#include "game/view/utils/ViewPortRoot.h"

namespace roomscreentest {

namespace fs = std::filesystem;

// Room play on its screen, over the demo's data: the room flow's real commands and windows
// with the room's view port, its two panels, the pause screen and the effects mapped to their
// mediators as the room configuration maps them, in a started application of 1334 × 750.
// The screen of the play room is put on the stage as the application view puts it when the
// screen queue asks for it.
struct RoomScreenFixture : roomflowtest::RoomFlowFixture {
    RoomScreenFixture();
    ~RoomScreenFixture() override;
    game::test::ViewPortRoot root{1334, 750};
    std::shared_ptr<game::RoomScreenView> screen;
    std::shared_ptr<game::PlayRoomProfile> pier;
    bool started = false;
    bool roomReady = false;
    // What the panels reported, (top, bottom) each, in order.
    std::vector<std::pair<double, double>> reports;
    std::vector<platform::mvc::ScopedConnection> screenNotes;
    platform::mvc::ScopedConnection screens;
    platform::mvc::ScopedConnection startAnimation;

    void SetUp() override;
    void TearDown() override;

    template <class... N>
    void mapMissing(game::TypeList<N...>) {
        ((in.hasMapping<N>() ? void() : in.map<N>().asSingleton()), ...);
    }

    // The pier opened from the map, played until its screen has lifted its curtain.
    void openPier();
    // Time goes by in frames of 1/30 s: the clock and its timers, the tweens and the display.
    void play(double seconds);
    std::shared_ptr<game::PlayRoomInfo> info() const;
};

}  // namespace roomscreentest
