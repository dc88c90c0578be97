#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../dataStorage/DataStorageFixture.h"
#include "../screens/ScreensFixture.h"
#include "game/asset/common/inventory/InventoryItemAsset.h"
#include "game/command/ResetEnergy.h"
#include "game/command/user/ChangeLevel.h"
#include "game/command/user/InitUserProfile.h"
#include "game/model/assets/CommonAssets.h"
#include "game/model/buffs/BuffWindows.h"
#include "game/model/buffs/Buffs.h"
#include "game/model/data/Statistics.h"
#include "game/model/dataStorage/WebDataStorage.h"
#include "game/model/dataStorage/table/DataTableType.h"
#include "game/model/dataStorage/table/UserProfileTableRecord.h"
#include "game/model/inventory/ItemsController.h"
#include "game/model/profile/Profile.h"
#include "game/model/profile/UserExpirience.h"
#include "game/model/profile/UserHardCurrencyValue.h"
#include "game/model/profile/UserHealth.h"
#include "game/model/profile/UserHealthRecoveryTimer.h"
#include "game/model/profile/UserLevel.h"
#include "game/model/profile/UserSoftCurrencyValue.h"
#include "game/model/time/GameTimerImp.h"
#include "game/notify/NtfAppTimerComplete.h"
#include "game/notify/NtfAppTimerStarted.h"
#include "game/notify/NtfApplyItemEffect.h"
#include "game/notify/NtfBuffAdded.h"
#include "game/notify/NtfBuffRemoved.h"
#include "game/notify/NtfBuffRequest.h"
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
#include "game/notify/NtfUserProfileHealthChanged.h"
#include "game/notify/NtfUserProfileHealthMaxChanged.h"
#include "game/utils/extensions/actor/IService.h"
#include "platform/display/DisplayList.h"
#include "platform/mvc/CommandMap.h"

namespace profiletest {

// The buffs' windows as the player would see them: each question and gift is kept, open
// until the test answers it.
struct FakeBuffWindows final : game::BuffWindows {
    struct Question {
        std::string title;
        std::string message;
        std::function<void()> onConfirm;
    };
    struct Gift {
        std::string item;
        std::function<void()> onTaken;
    };
    std::vector<Question> questions;
    std::vector<Gift> gifts;

    void openQuestion(const std::string& title, const std::string& message,
                      std::function<void()> onConfirm) override {
        questions.push_back({title, message, std::move(onConfirm)});
    }
    void openGift(const std::string& item, std::function<void()> onTaken) override {
        gifts.push_back({item, std::move(onTaken)});
    }
    bool giftOpen(const std::string& item) const override {
        for (const Gift& gift : gifts)
            if (gift.item == item) return true;
        return false;
    }
};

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
    std::shared_ptr<FakeBuffWindows> buffWindows = std::make_shared<FakeBuffWindows>();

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
        in.map<game::BuffWindows>().toValue(buffWindows);
        in.map<game::Buffs>().asSingleton();
        commands = std::make_unique<platform::mvc::CommandMap>(in);
        commands->map<game::NtfUserExperienceChanged, game::ChangeLevel>();
        commands->map<game::NtfUserLevelChanged, game::ResetEnergy>();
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
        in.map<game::NtfBuffAdded>().asSingleton();
        in.map<game::NtfBuffRemoved>().asSingleton();
        in.map<game::NtfBuffRequest>().asSingleton();
        in.map<game::NtfUserProfileHealthChanged>().asSingleton();
        in.map<game::NtfUserProfileHealthMaxChanged>().asSingleton();
    }
};

// The player state over the screens' services, with the common data from PROJECT;
// `start()` is the profile start.
struct ProfileFixture : screenstest::ScreensFixture {
    ProfileFixture();
    ~ProfileFixture() override;
    std::shared_ptr<platform::display::DisplayList> displayList =
        std::make_shared<platform::display::DisplayList>(1334, 750);
    ProfileWiring wiring;
    std::shared_ptr<FakeBuffWindows>& buffWindows = wiring.buffWindows;
    std::vector<std::string> heard;
    std::vector<platform::mvc::ScopedConnection> listening;
    std::string project = PROJECT;
    // Where the store lives when not in the test's own folder (a child process that
    // shares its folder with the test).
    std::filesystem::path storageFolder;

    void SetUp() override;

    void TearDown() override;

    // The common data is built, which starts the profile.
    void start();

    // Every item notification, as "added lamp 2", "removed lamp", "effect lamp",
    // "buy lamp", "drop items/lamp.png 1", and every level-up window request as "window".
    void record();
    std::vector<std::string> takeHeard();

    std::shared_ptr<game::ItemsController> items();
    std::shared_ptr<game::UserLevel> level();
    std::shared_ptr<game::UserExpirience> experience();
    std::shared_ptr<game::UserSoftCurrencyValue> soft();
    std::shared_ptr<game::UserHardCurrencyValue> hard();
    std::shared_ptr<game::UserHealth> health();
    std::shared_ptr<game::UserHealthRecoveryTimer> recovery();
    std::shared_ptr<game::Buffs> buffs();
    std::shared_ptr<game::UserProfileTableRecord> profileRecord();

    // The change log's pending cases, one line each (see storagetest::describeCase).
    std::vector<std::string> pendingCases();
    void clearCases();
    // An item's row as the store holds it, as JSON ("" for none).
    std::string row(const std::string& id);
    // The rows that a new opener of the storage folder reads from disk.
    platform::core::Value onDisk(const std::string& key);
    void frame(double ms = 16);
};

}  // namespace profiletest
