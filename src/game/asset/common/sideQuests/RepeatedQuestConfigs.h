#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "game/asset/common/AssetItem.h"

namespace game {

// The per-room settings of the repeated quests, built on the section
// "repeatedQuestConfig" of the common project file. Each entry of its `room` list is
// keyed by its room (a later entry replaces an earlier one); its members are taken as
// they stand in the file.
class RepeatedQuestConfigs : public AssetItem {
public:
    RepeatedQuestConfigs(std::shared_ptr<AssetEnvironment> env, Value source);

    bool hasRoom(const std::string& room) const { return _rooms.count(room) != 0; }
    // The start item given when a repeated quest starts in the room.
    std::optional<std::string> getItemByRoom(const std::string& room) const;
    // How many of the start item are given; 0 for a room without settings.
    int32_t getCountByRoom(const std::string& room) const;
    // The exchange point active while a repeated quest runs in the room; none when empty.
    std::optional<std::string> getSnetchenByRoom(const std::string& room) const;
    // The collection from which a run in the room picks its item; none when empty.
    std::optional<std::string> getCollectionByRoom(const std::string& room) const;

private:
    Value member(const std::string& room, std::string_view name) const;

    std::unordered_map<std::string, Value> _rooms;
};

}  // namespace game
