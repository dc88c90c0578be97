#pragma once

#include <memory>
#include <vector>

#include "game/model/dataStorage/DataSource.h"
#include "platform/mvc/Injector.h"

namespace game {

class DataStorage;
class NtfProfilePrepeared;

// The player-state start-up, once a context: the game clock, the profile with its
// components (made with its defaults on a first start), the metrics record, the clock
// started, the items controller, the friends' bonuses, and then NtfProfilePrepeared.
class InitUserProfile : public DataSource {
public:
    void inject(platform::mvc::Injector& in);
    void execute();

    const DataTableType& dataStorageTable() const override;
    std::vector<platform::core::Value> dataStorageLocation() const override { return {"me"}; }

private:
    platform::mvc::Injector* _injector = nullptr;
    std::shared_ptr<DataStorage> _dataStorage;
    std::shared_ptr<NtfProfilePrepeared> _prepared;
};

}  // namespace game
