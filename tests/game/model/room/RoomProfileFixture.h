#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../asset/common/RecordFixtures.h"
#include "../dataStorage/DataStorageFixture.h"
#include "game/asset/common/AssetEnvironment.h"
#include "game/asset/common/anomaly/AnomalyAsset.h"
#include "game/asset/common/room/RoomAsset.h"
#include "game/model/dataStorage/DataStorage.h"
#include "game/model/dataStorage/table/RoomTableRecord.h"
#include "game/model/room/PlayRoomProfile.h"
#include "game/notify/NtfGameModeRequireAdded.h"
#include "game/notify/NtfGameModeRequireRemoved.h"
#include "game/notify/NtfGameModeRequireRequest.h"
#include "game/notify/NtfPlaRoomProfileUnlock.h"
#include "game/notify/NtfPlayRoomComplete.h"
#include "game/notify/NtfPlayRoomProfileRequest.h"
#include "game/notify/NtfPlayRoomSkillLevelUp.h"
#include "game/notify/NtfSetAnomalyInRoom.h"
#include "game/utils/extensions/actor/ActorInjector.h"

namespace roomtest {

// Anomaly records: frost shows only in night rooms, clouds in words and pair rooms.
constexpr const char* ANOMALIES = R"({"anomaly": [
  {"name": "frost", "type": "frost", "availableForGameMod": ["night"]},
  {"name": "clouds", "type": "clouds", "availableForGameMod": ["words", "pair"]}]})";

// Room profiles over a real data storage, with the room notifications and the anomaly
// records mapped as the game maps them.
struct RoomProfileFixture : storagetest::DataStorageFixture {
    RoomProfileFixture();
    ~RoomProfileFixture() override;
    std::shared_ptr<game::WebDataStorage> storage;
    // The rooms' own random source, apart from the one the storage draws from.
    platform::core::Random draws{7};

    void SetUp() override;

    // A room of the case "case_1" from its JSON entry.
    static std::shared_ptr<game::RoomAsset> room(const std::string& entry);

    // The room's profile, injected and registered.
    std::shared_ptr<game::PlayRoomProfile> registered(const std::shared_ptr<game::RoomAsset>& asset);

    std::shared_ptr<game::RoomTableRecord> record(const game::PlayRoomProfile& profile);
};

}  // namespace roomtest
