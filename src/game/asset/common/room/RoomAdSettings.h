#pragma once

#include <memory>
#include <string>

#include "game/asset/common/AssetItem.h"
#include "game/asset/common/AssetStorage.h"

namespace game {

// How often the time-over window of one room may offer a rewarded video.
class RoomAdAsset : public AssetItem {
public:
    RoomAdAsset(std::shared_ptr<AssetEnvironment> env, Value source, const Location& locationPrefix = {},
                const Arguments& customArgs = Value());

    int32_t watchCount() const { return _watchCount; }
    // The period in milliseconds (whole minutes in the data).
    int64_t restartTime() const { return _restartTime; }

private:
    int32_t _watchCount;
    int64_t _restartTime;
};

// The per-room entries under `roomAd`, found by room id.
class RoomAdList : public AssetStorage {
public:
    RoomAdList(const std::shared_ptr<AssetEnvironment>& env, const Value& source)
        : AssetStorage(env, source, "roomAd", kind<RoomAdAsset>()) {}

    std::shared_ptr<RoomAdAsset> getById(const std::string& roomId) const;
};

// The rewarded-video limits of the time-over window: defaults and per-room values.
class RoomAdSettings : public AssetItem {
public:
    RoomAdSettings(std::shared_ptr<AssetEnvironment> env, Value section);

    int32_t getWatchCount() const { return _watchCount; }
    // The period in milliseconds: whole minutes in the data.
    int64_t getRestartCount() const { return _restartTime; }
    int32_t getWatchCountById(const std::string& roomId) const;
    int64_t getRestartCountById(const std::string& roomId) const;

    // Minutes cut to whole minutes, in milliseconds.
    static int64_t periodMs(double minutes);

private:
    int32_t _watchCount;
    int64_t _restartTime;
    std::shared_ptr<RoomAdList> _rooms;
};

}  // namespace game
