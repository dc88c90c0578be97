#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

// Before the fixture: a resolver header under the dev server's HTTP library defines ADD,
// which would rename the stat functions' constant.
#include "game/model/stat/StatFunc.h"
//
#include "RoomFlowFixture.h"
#include "game/asset/common/inventory/PowerUPAsset.h"
#include "game/command/buff/ApplyItemEffect.h"
#include "game/model/inventory/ItemsController.h"
#include "game/model/powerUPs/BombPowerUpImpl.h"
#include "game/model/powerUPs/FlashPowerUPImpl.h"
#include "game/model/powerUPs/ILaserMarkerLayer.h"
#include "game/model/powerUPs/LaserPowerUPImpl.h"
#include "game/model/powerUPs/PowerUPEffect.h"
#include "game/model/powerUPs/PowerUPs.h"
#include "game/model/powerUPs/TimePowerUPImpl.h"
#include "game/model/room/RoomController.h"
#include "game/model/room/RoomGameModeType.h"
#include "game/model/room/item/PlayRoomItemInfo.h"
#include "game/model/room/roomMode/DefaultRoomController.h"
#include "game/model/room/roomMode/TimeModeRoomController.h"
#include "game/notify/NtfApplyItemEffect.h"
#include "game/notify/NtfBuyTransactionTestClass.h"
#include "game/notify/NtfFlashLightPowerUpActivated.h"
#include "game/notify/NtfHexagonItemMach.h"
#include "game/notify/NtfLaserPowerUpActivated.h"
#include "game/notify/NtfMinigamePairItemMach.h"
#include "game/notify/NtfPlayRoomItemClicked.h"
#include "game/notify/NtfPlayRoomItemFound.h"
#include "game/notify/NtfPlayRoomItemRemovedFromStack.h"
#include "game/notify/NtfPlayRoomPowerupActivated.h"
#include "game/notify/NtfPlayRoomReady.h"
#include "game/utils/trigger/Trigger.h"
#include "game/utils/trigger/TriggerOrEmitter.h"

namespace poweruptest {

using namespace game;
using Lines = std::vector<std::string>;
namespace fs = std::filesystem;

// The room view's laser layer: the markers it was given.
struct Markers : ILaserMarkerLayer {
    bool roomScreen = true;
    std::vector<std::shared_ptr<PlayRoomItemInfo>> marked;
    int cleared = 0;
    bool onRoomScreen() const override { return roomScreen; }
    void addMarker(const std::shared_ptr<PlayRoomItemInfo>& item) override { marked.push_back(item); }
    void removeMarkers() override {
        ++cleared;
        marked.clear();
    }
    size_t markerCount() const override { return marked.size(); }
};

// The pier played from its enter window, with its first level rewritten: the mode and how
// many names of its easy pool (one variant each) and its medium pool (two or three).
struct PowerUpsFixture : roomflowtest::RoomFlowFixture {
    PowerUpsFixture();
    ~PowerUpsFixture() override;
    std::shared_ptr<Markers> markers = std::make_shared<Markers>();
    Lines told;

    void SetUp() override;

    void rewritePier(const std::string& mode, int easy, int medium);

    // The room opened from its enter window and ready; the power-up registry is mapped.
    void play(const std::string& mode = "words", int easy = 4, int medium = 0);
    std::shared_ptr<PowerUPs> registry();
    std::shared_ptr<ItemsController> items();
    std::shared_ptr<TimeModeRoomController> controller();
    // A power-up of the kind made from a record of its own, injected and registered.
    template <class Impl, class Asset = PowerUPAsset>
    std::shared_ptr<Impl> made(const std::string& json) {
        const auto asset = std::make_shared<Asset>(std::make_shared<AssetEnvironment>("common", nullptr),
                                                   platform::core::Value::fromJson(json));
        auto impl = std::make_shared<Impl>(asset);
        in.injectInto(impl);
        impl->register_();
        return impl;
    }
    void passMs(int64_t ms);
    int clicks() const;
    std::vector<std::shared_ptr<PlayRoomItemInfo>> searched() const;
};

}  // namespace poweruptest
