#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../dataStorage/DataStorageFixture.h"
#include "../screens/ScreensFixture.h"
#include "game/asset/common/inventory/InventoryItemAsset.h"
#include "game/command/user/ChangeLevel.h"
#include "game/command/user/InitUserProfile.h"
#include "game/model/assets/CommonAssets.h"
#include "game/model/data/Statistics.h"
#include "game/model/dataStorage/WebDataStorage.h"
#include "game/model/dataStorage/table/DataTableType.h"
#include "game/model/dataStorage/table/UserProfileTableRecord.h"
#include "game/model/inventory/ItemsController.h"
#include "game/model/profile/Profile.h"
#include "game/model/profile/UserExpirience.h"
#include "game/model/profile/UserHardCurrencyValue.h"
#include "game/model/profile/UserLevel.h"
#include "game/model/profile/UserSoftCurrencyValue.h"
#include "game/model/time/GameTimerImp.h"
#include "game/notify/NtfAppTimerComplete.h"
#include "game/notify/NtfAppTimerStarted.h"
#include "game/notify/NtfApplyItemEffect.h"
#include "game/notify/NtfDataStorageRecordAdded.h"
#include "game/notify/NtfDataStorageRecordRemoved.h"
#include "game/notify/NtfDataStorageRecordUpdate.h"
#include "game/notify/NtfGenerateDropItem.h"
#include "game/notify/NtfInitUserProfile.h"
#include "game/notify/NtfInventoryItemAssetAdded.h"
#include "game/notify/NtfInventoryItemAssetRemoved.h"
#include "game/notify/NtfLevelUpWindowRequest.h"
#include "game/notify/NtfProfilePrepeared.h"
#include "game/notify/NtfStandartBuyItem.h"
#include "game/notify/NtfUserExperienceChanged.h"
#include "game/notify/NtfUserLevelChanged.h"
#include "game/utils/extensions/actor/IService.h"
#include "platform/display/DisplayList.h"
#include "platform/mvc/CommandMap.h"

namespace profiletest {

// The common project data of these tests: a few items of each kind, four level rows
// (level 4's without experience, level 5's missing) and the start values.
inline const char* const PROJECT = R"({"data": {
  "town": [{"name": "first_town"}],
  "playerProfile": {"health": 60, "softCurrency": 500, "hardCurrency": 20,
                    "startItems": {"dropItem": [{"name": "lamp", "count": 4}, {"name": "salt", "count": 1}]}},
  "userLevel": [
    {"name": "1", "experience": 50, "softMoney": 10, "hardMoney": 0},
    {"name": "2", "experience": 100, "softMoney": 20, "hardMoney": 2, "rewardID": ["lamp", "soft"]},
    {"name": "3", "experience": 150, "softMoney": 30},
    {"name": "4", "softMoney": 0, "hardMoney": 0},
    {"name": "6", "experience": 100}
  ],
  "experienceAfterLastLevel": 300,
  "item": [
    {"name": "soft", "image": "items/soft.png", "limit": 2000000000, "hideInDrop": true},
    {"name": "hard", "image": "items/hard.png", "limit": 2000000000, "hideInDrop": true},
    {"name": "lamp", "image": "items/lamp.png", "limit": 5},
    {"name": "salt", "image": "items/salt.png", "limit": 10},
    {"name": "magnifier", "image": "items/magnifier.png", "limit": 10},
    {"name": "tea", "image": "items/tea.png", "limit": 10, "spendItemOnUse": "false"},
    {"name": "watch", "image": "items/watch.png", "use": "inventory", "timer": 2},
    {"name": "sealed", "image": "items/sealed.png", "locked": true},
    {"name": "rare", "image": "items/rare.png", "unlockLevel": 3},
    {"name": "craft_glue", "image": "items/glue.png"},
    {"name": "bolt", "image": "items/bolt.png", "limit": 2000000000},
    {"name": "chest_auto", "type": "chest", "image": "items/chest.png", "use": "auto",
     "dropItem": [{"name": "salt", "count": 1, "chance": 100}]}
  ],
  "category": [{"name": "tools", "item": ["salt", "craft_glue"]}, {"name": "misc", "item": ["lamp", "salt"]}]
}})";

// The player state as the game wires it into an injector: the storage over the store
// "rur3" (the installed store registry), the change log, the notifications, the two commands
// and the services registered after their injection, as the actor extension does. The
// common data, once built, starts the profile.
struct ProfileWiring {
    std::unique_ptr<platform::mvc::CommandMap> commands;
    platform::mvc::ScopedConnection registering;

    void wire(platform::mvc::Injector& in, const platform::core::Clock& clock) {
        platform::core::Random random(7);
        game::DataTableType::setUp(static_cast<double>(clock.nowMs()), random);
        game::Statistics::init();
        mapNotifications(in);
        registering = in.postInjection().add([](const platform::mvc::InjectionEvent& event) {
            if (auto* service = dynamic_cast<game::IService*>(event.injectable)) service->register_();
        });
        in.map<game::DataStorage>().toSingleton<game::WebDataStorage>();
        in.getInstance<game::DataStorage>();
        commands = std::make_unique<platform::mvc::CommandMap>(in);
        commands->map<game::NtfUserExperienceChanged, game::ChangeLevel>();
        commands->mapOnce<game::NtfInitUserProfile, game::InitUserProfile>();
    }
    void unwire() {
        commands.reset();
        registering.reset();
        game::Statistics::disconnect();
    }

    static void mapNotifications(platform::mvc::Injector& in) {
        in.map<game::NtfDataStorageRecordAdded>().asSingleton();
        in.map<game::NtfDataStorageRecordRemoved>().asSingleton();
        in.map<game::NtfDataStorageRecordUpdate>().asSingleton();
        in.map<game::NtfInitUserProfile>().asSingleton();
        in.map<game::NtfProfilePrepeared>().asSingleton();
        in.map<game::NtfUserExperienceChanged>().asSingleton();
        in.map<game::NtfUserLevelChanged>().asSingleton();
        in.map<game::NtfInventoryItemAssetAdded>().asSingleton();
        in.map<game::NtfInventoryItemAssetRemoved>().asSingleton();
        in.map<game::NtfApplyItemEffect>().asSingleton();
        in.map<game::NtfGenerateDropItem>().asSingleton();
        in.map<game::NtfStandartBuyItem>().asSingleton();
        in.map<game::NtfAppTimerStarted>().asSingleton();
        in.map<game::NtfAppTimerComplete>().asSingleton();
        in.map<game::NtfLevelUpWindowRequest>().asSingleton();
    }
};

// The player state over the screens' services, with the common data from PROJECT;
// `start()` is the profile start.
struct ProfileFixture : screenstest::ScreensFixture {
    std::shared_ptr<platform::display::DisplayList> displayList =
        std::make_shared<platform::display::DisplayList>(1334, 750);
    ProfileWiring wiring;
    std::vector<std::string> heard;
    std::vector<platform::mvc::ScopedConnection> listening;
    std::string project = PROJECT;
    // Where the store lives when not in the test's own folder (a child process that
    // shares its folder with the test).
    std::filesystem::path storageFolder;

    void SetUp() override {
        ScreensFixture::SetUp();
        if (!storageFolder.empty()) {
            registry = std::make_unique<platform::runtime::LocalStoreRegistry>(storageFolder, clock);
            platform::runtime::LocalStoreRegistry::install(registry.get());
        }
        in.map<platform::display::DisplayList>().toValue(displayList);
        wiring.wire(in, clock);
        loadProject();
        enter(game::LocationType::MAP);
    }

    void TearDown() override {
        listening.clear();
        wiring.unwire();
        ScreensFixture::TearDown();
    }

    // The common data is built, which starts the profile.
    void start() {
        in.map<game::CommonAssets>().asSingleton();
        const auto common = in.getInstance<game::CommonAssets>();
        const auto item = delivered.make<game::RequestJsonResourceItem>(
            "app-storage:/common/_project.json", game::ResourceType::REQUEST_JSON, project);
        common->resourcesComplete({{game::CommonAssets::PROJECT_ALIAS, item}});
        ASSERT_TRUE(common->ready()) << common->error();
        ASSERT_TRUE(in.hasMapping<game::Profile>());
    }

    // Every item notification, as "added lamp 2", "removed lamp", "effect lamp",
    // "buy lamp", "drop items/lamp.png 1", and every level-up window request as "window".
    void record() {
        listening.push_back(in.getInstance<game::NtfInventoryItemAssetAdded>()->add(
            [this](const std::shared_ptr<game::InventoryItemAsset>& item, int count) {
                heard.push_back("added " + *item->id() + " " + std::to_string(count));
            }));
        listening.push_back(in.getInstance<game::NtfInventoryItemAssetRemoved>()->add(
            [this](const std::shared_ptr<game::InventoryItemAsset>& item) {
                heard.push_back("removed " + *item->id());
            }));
        listening.push_back(in.getInstance<game::NtfApplyItemEffect>()->add(
            [this](const std::shared_ptr<game::InventoryItemAsset>& item) {
                heard.push_back("effect " + *item->id());
            }));
        listening.push_back(in.getInstance<game::NtfStandartBuyItem>()->add(
            [this](const std::shared_ptr<game::InventoryItemAsset>& item, const std::string&) {
                heard.push_back("buy " + *item->id());
            }));
        listening.push_back(in.getInstance<game::NtfGenerateDropItem>()->add(
            [this](const std::string& image, uint32_t count, double) {
                heard.push_back("drop " + image + " " + std::to_string(count));
            }));
        listening.push_back(
            in.getInstance<game::NtfLevelUpWindowRequest>()->add([this] { heard.push_back("window"); }));
    }
    std::vector<std::string> takeHeard() { return std::exchange(heard, {}); }

    std::shared_ptr<game::ItemsController> items() { return in.getInstance<game::ItemsController>(); }
    std::shared_ptr<game::UserLevel> level() { return in.getInstance<game::UserLevel>(); }
    std::shared_ptr<game::UserExpirience> experience() { return in.getInstance<game::UserExpirience>(); }
    std::shared_ptr<game::UserSoftCurrencyValue> soft() {
        return in.getInstance<game::UserSoftCurrencyValue>();
    }
    std::shared_ptr<game::UserHardCurrencyValue> hard() {
        return in.getInstance<game::UserHardCurrencyValue>();
    }
    std::shared_ptr<game::UserProfileTableRecord> profileRecord() {
        return in.getInstance<game::UserProfileTableRecord>();
    }

    // The change log's pending cases, one line each (see storagetest::describeCase).
    std::vector<std::string> pendingCases() {
        std::vector<std::string> lines;
        const auto actions = store()->get("statistic").get("actions");
        if (actions.isList())
            for (const platform::core::Value& entry : actions.asList())
                lines.push_back(storagetest::describeCase(entry));
        return lines;
    }
    void clearCases() { game::Statistics::clearAllTasks(); }
    // An item's row as the store holds it, as JSON ("" for none).
    std::string row(const std::string& id) {
        const auto found = store()->get("item").get(id);
        return found.isUndefined() ? "" : found.toJson();
    }
    // The rows that a new opener of the storage folder reads from disk.
    platform::core::Value onDisk(const std::string& key) {
        platform::runtime::LocalStoreRegistry fresh(storageFolder.empty() ? dir / "storage" : storageFolder,
                                                    clock);
        return fresh.open("rur3")->get(key).deepCopy();
    }
    void frame(double ms = 16) {
        clock.advance(static_cast<int64_t>(ms));
        displayList->advanceTime(ms / 1000);
    }
};

}  // namespace profiletest
