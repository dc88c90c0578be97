#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/model/data/Statistics.h"
#include "game/model/dataStorage/DataSource.h"
#include "game/model/dataStorage/WebDataStorage.h"
#include "game/model/dataStorage/table/DataTableType.h"
#include "game/notify/NtfDataStorageRecordAdded.h"
#include "game/notify/NtfDataStorageRecordRemoved.h"
#include "game/notify/NtfDataStorageRecordUpdate.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/ValueObject.h"
#include "platform/mvc/Injector.h"
#include "platform/runtime/EventLoop.h"
#include "platform/runtime/LocalStore.h"
#include "platform/runtime/LocalStoreRegistry.h"
#include "support/TempDir.h"

namespace storagetest {

// The change log's pending cases as lines "type: action; action", where an action is
// "table pk column=value", "table pk deleted" or a nested case in brackets.
inline std::string describeCase(const platform::core::Value& entry) {
    std::string out = entry.get("context").get("@type").toText() + ":";
    const char* separator = " ";
    for (const platform::core::Value& action : entry.get("actions").asList()) {
        out += separator;
        separator = "; ";
        if (action.has("context")) {
            out += "[" + describeCase(action) + "]";
            continue;
        }
        out += action.get("@type").toText() + " " + action.get("@pk").toText();
        if (action.get("@method").toText() == "delete") {
            out += " deleted";
            continue;
        }
        for (const auto& [name, value] : action.asObject())
            if (name[0] != '@') out += " " + name + "=" + value.toText();
    }
    return out;
}

// A storage folder of its own, a virtual clock and loop, the record notifications, and a
// data storage over the store "rur3", as the game wires them.
struct DataStorageFixture : ::testing::Test {
    DataStorageFixture();
    ~DataStorageFixture() override;
    testsupport::TempDir dir;
    platform::core::VirtualClock clock;
    platform::runtime::EventLoop loop{clock};
    platform::core::Random random{11};
    std::unique_ptr<platform::runtime::LocalStoreRegistry> registry;
    std::shared_ptr<platform::mvc::Injector> injector = std::make_shared<platform::mvc::Injector>();

    void SetUp() override;

    void TearDown() override;

    std::shared_ptr<game::WebDataStorage> startStorage();

    std::shared_ptr<platform::runtime::LocalStore> store();

    std::vector<std::string> pendingCases();

    void turn();
    void advance(double ms);
};

// A model that names one record.
class Source : public game::DataSource {
public:
    Source(const game::DataTableType& type, std::vector<platform::core::Value> location)
        : _type(type), _location(std::move(location)) {}
    const game::DataTableType& dataStorageTable() const override { return _type; }
    std::vector<platform::core::Value> dataStorageLocation() const override { return _location; }

private:
    const game::DataTableType& _type;
    std::vector<platform::core::Value> _location;
};

}  // namespace storagetest
