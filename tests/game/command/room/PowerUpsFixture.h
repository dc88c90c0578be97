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
    std::shared_ptr<Markers> markers = std::make_shared<Markers>();
    Lines told;

    void SetUp() override {
        RoomFlowFixture::SetUp();
        // The application's notification that the slots hear.
        mapOnce<NtfBuyTransactionTestClass>(in);
        commands->map<NtfApplyItemEffect, ApplyItemEffect>();
        in.map<ILaserMarkerLayer>().toValue(std::static_pointer_cast<ILaserMarkerLayer>(markers));
        listening.push_back(in.getInstance<NtfPlayRoomItemClicked>()->add(
            [this](const auto& item) { told.push_back("click " + item->shortName()); }));
        listening.push_back(in.getInstance<NtfMinigamePairItemMach>()->add(
            [this](const std::string&) { told.push_back("pair match"); }));
        listening.push_back(
            in.getInstance<NtfHexagonItemMach>()->add([this] { told.push_back("hexagon match"); }));
        listening.push_back(in.getInstance<NtfLaserPowerUpActivated>()->add(
            [this](const auto& item) { told.push_back("laser " + item->shortName()); }));
        listening.push_back(in.getInstance<NtfPlayRoomPowerupActivated>()->add([this](const auto& powerUp) {
            told.push_back("activated " + powerUp->asset()->id().value_or(""));
        }));
        listening.push_back(in.getInstance<NtfFlashLightPowerUpActivated>()->add(
            [this](double ms) { told.push_back("flash " + std::to_string(static_cast<int>(ms))); }));
    }

    void rewritePier(const std::string& mode, int easy, int medium) {
        std::ifstream file(std::filesystem::path(testsupport::contentDir()) /
                           "project/harbour/_project.json");
        auto project = windowtest::json::parse(file);
        auto& level = project["data"]["room"][0]["roomSkillLevel"][0];
        level["easyCount"] = easy;
        level["mediumCount"] = medium;
        level["gameMode"] = windowtest::json::array({{{"name", mode}}});
        write(dir / "storage/harbour/_project.json", project.dump());
    }

    // The room opened from its enter window and ready; the power-up registry is mapped.
    void play(const std::string& mode = "words", int easy = 4, int medium = 0) {
        rewritePier(mode, easy, medium);
        const auto pier = registered(harbourRoom("pier"));
        // A first play is in words whatever the level lists.
        pier->setGameMode(RoomGameModeType::parse(mode));
        enterLocation(LocationType::MAP);
        in.getInstance<NtfRoomOpenedPowerUps>()->dispatch(pier);
        const auto enter = shown<EnterHogWindowView>();
        ASSERT_TRUE(enter);
        click(enter->startButton());
        ASSERT_TRUE(until([&] { return in.hasMapping<RoomController>(); })) << "the pier opens";
        clock.advance(static_cast<int64_t>(DefaultRoomController::FILL_DELAY_MS));
        turns();
        in.getInstance<NtfPlayRoomReady>()->dispatch(opened->info());
        ASSERT_TRUE(in.hasMapping<PowerUPs>());
        told.clear();
    }
    std::shared_ptr<PowerUPs> registry() { return in.getInstance<PowerUPs>(); }
    std::shared_ptr<ItemsController> items() { return in.getInstance<ItemsController>(); }
    std::shared_ptr<TimeModeRoomController> controller() {
        return std::dynamic_pointer_cast<TimeModeRoomController>(in.getInstance<RoomController>());
    }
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
    void passMs(int64_t ms) {
        for (int64_t done = 0; done < ms; done += 50) {
            clock.advance(50);
            loop->turn();
        }
    }
    int clicks() const {
        int count = 0;
        for (const auto& line : told) count += line.rfind("click ", 0) == 0;
        return count;
    }
    std::vector<std::shared_ptr<PlayRoomItemInfo>> searched() const {
        return opened->info()->availableItems();
    }
};

}  // namespace poweruptest
