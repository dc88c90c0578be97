#pragma once

#include <memory>
#include <vector>

#include "game/model/dataStorage/DataSource.h"
#include "game/utils/components/Container.h"
#include "platform/mvc/Injector.h"

namespace platform::core {
class Clock;
}

namespace game {

class DataStorage;

// The player's profile: its record ("profile", ["me"]) and the components that hold its
// values, all singletons of the application injector so that the game injects each
// component directly. Its start-up, right after injection, runs inside the change-log
// case "profile_init": the record is made with its defaults on a first start, mapped
// for everyone, stamped with the start time, and the components are built in order.
class Profile : public Container, public DataSource {
public:
    void inject(platform::mvc::Injector& in);
    void postConstruct();

    // The last-online time as it stood before this start stamped the record, or the
    // record's default on a first start.
    double previousOnline() const { return _previousOnline; }

    bool needTutor() const;
    void setNeedTutor(bool value);
    // Destroys the components and unmaps the profile record. A hard restart tears the
    // whole context down instead.
    void close();

    const DataTableType& dataStorageTable() const override;
    std::vector<platform::core::Value> dataStorageLocation() const override { return {"me"}; }

protected:
    void receiveComponentsList(std::vector<ComponentInfo>& list) override;
    platform::mvc::Injector& containerInjector() override { return *_injector; }

private:
    platform::mvc::Injector* _injector = nullptr;
    std::shared_ptr<DataStorage> _dataStorage;
    std::shared_ptr<platform::core::Clock> _clock;
    double _previousOnline = 0;
};

}  // namespace game
