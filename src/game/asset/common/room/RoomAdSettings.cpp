/*
 * Reads the default rewarded-video limits and the per-room records from one section, then answers
 * by room id. A room with a record is answered from that record alone, and an unlisted room gets
 * the defaults.
 */
#include "game/asset/common/room/RoomAdSettings.h"

#include "game/asset/common/AssetValues.h"
#include "game/asset/common/DurationUnits.h"

namespace game {

// The cut comes before the multiplication, so part of a minute never counts: 2.9 becomes 2, which
// gives 120000 ms.
int64_t RoomAdSettings::periodMs(double minutes) {
    return DurationUnits::whole(static_cast<double>(DurationUnits::whole(minutes)) * AssetValues::MINUTE_MS);
}

// A record without `restartTime` falls back to 5 minutes here, not to the section's
// `defaultRestartTime`.
RoomAdAsset::RoomAdAsset(std::shared_ptr<AssetEnvironment> env, Value source, const Location& locationPrefix,
                         const Arguments& customArgs)
    : AssetItem(std::move(env), std::move(source), locationPrefix, customArgs),
      _watchCount(getFirstInt("watchCount")),
      _restartTime(RoomAdSettings::periodMs(getFirstNum("restartTime", 5))) {}

std::shared_ptr<RoomAdAsset> RoomAdList::getById(const std::string& roomId) const {
    return getAs<RoomAdAsset>(roomId);
}

// env and section are copied into the base, not moved, because the room list is built from them
// afterwards.
RoomAdSettings::RoomAdSettings(std::shared_ptr<AssetEnvironment> env, Value section)
    : AssetItem(env, section),
      _watchCount(getFirstInt("defaultWatchCount")),
      _restartTime(periodMs(getFirstNum("defaultRestartTime", 5))),
      _rooms(std::make_shared<RoomAdList>(env, section)) {}

int32_t RoomAdSettings::getWatchCountById(const std::string& roomId) const {
    const auto room = _rooms->getById(roomId);
    return room ? room->watchCount() : _watchCount;
}

int64_t RoomAdSettings::getRestartCountById(const std::string& roomId) const {
    const auto room = _rooms->getById(roomId);
    return room ? room->restartTime() : _restartTime;
}

}  // namespace game
