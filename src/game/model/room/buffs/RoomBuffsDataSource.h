#pragma once

#include <string>
#include <vector>

#include "game/model/dataStorage/DataSource.h"

namespace game {

// The record of one friend's helps of the day in the table "room_buff_friend", keyed by
// the friend's social id as the server's friends list gives it.
class RoomBuffsDataSource final : public DataSource {
public:
    explicit RoomBuffsDataSource(std::string friendId) : _friendId(std::move(friendId)) {}

    const std::string& friendId() const { return _friendId; }
    const DataTableType& dataStorageTable() const override;
    std::vector<platform::core::Value> dataStorageLocation() const override { return {_friendId}; }

private:
    std::string _friendId;
};

}  // namespace game
