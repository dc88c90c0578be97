#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/asset/common/settings/MarathonAsset.h"
#include "game/model/dataStorage/DataSource.h"
#include "game/utils/extensions/actor/IService.h"
#include "platform/mvc/Injector.h"

namespace platform::core {
class Clock;
}

namespace game {

class CommonAssets;
class DataStorage;
class ItemsController;
class UserProfileTableRecord;

// The daily login chain: one reward a day in the order of the "marathon" section. The
// day to collect and the moment from which it can be collected live in the profile
// record; days are local calendar days of the device clock.
//
// Waiting (the moment lies ahead), collectable (it has passed, by at most one calendar
// day) or broken (it passed more than a day ago: the player resumes or restarts). A clock
// moved back only makes the player wait until it passes the stored moment again.
class MarathonController : public IService, public DataSource {
public:
    void inject(platform::mvc::Injector& in);
    void register_() override {}
    void remove() override {}

    int32_t rewardDay() const;
    void setRewardDay(int32_t value);
    // Milliseconds since the epoch.
    double rewardDate() const;
    void setRewardDate(double epochMs);
    int64_t currentDate() const;

    // The reward of `rewardDay` can be collected: its moment lies before now.
    bool checkRewardTime() const;
    // The day to collect when collectable, else the day last collected (0 before the first).
    int32_t currentDay() const;
    // The moment passed before the same minute of yesterday.
    bool isChainBreaked() const;
    int32_t resumeCost() const;
    std::shared_ptr<MarathonAsset> marathon() const;

    // The item id and the count (as text) of day `index`, counted from 1, or of
    // `rewardDay` for -1. A day the chain does not have gives "" and "0".
    std::string getReward(int32_t index = -1) const;
    std::string getRewardCount(int32_t index = -1) const;

    // Inside "marathon_take_reward": the day's reward, the next moment at this minute of
    // tomorrow, and the next day (day 1 after the last).
    void collect();
    // The chain goes on at the same day, collectable at once.
    void resumeProgress();
    // Day 1, collectable at once.
    void resetProgress();

    bool showedInThisSession() const { return _showedInThisSession; }
    void setShowedInThisSession(bool value) { _showedInThisSession = value; }

    const DataTableType& dataStorageTable() const override;
    std::vector<platform::core::Value> dataStorageLocation() const override { return {"me"}; }

private:
    std::shared_ptr<UserProfileTableRecord> record() const;
    // The day entry of `index` (as getReward counts), or none.
    const MarathonDayAsset* dayOf(int32_t index) const;

    std::shared_ptr<DataStorage> _dataStorage;
    std::shared_ptr<platform::core::Clock> _clock;
    std::shared_ptr<CommonAssets> _commonAssets;
    std::shared_ptr<ItemsController> _items;
    bool _showedInThisSession = false;
};

}  // namespace game
