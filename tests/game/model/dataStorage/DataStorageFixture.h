#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/model/dataStorage/DataSource.h"
#include "game/model/dataStorage/IChangeLog.h"
#include "game/model/dataStorage/WebDataStorage.h"
#include "game/model/dataStorage/table/DataTableType.h"
#include "game/notify/NtfDataStorageRecordAdded.h"
#include "game/notify/NtfDataStorageRecordRemoved.h"
#include "game/notify/NtfDataStorageRecordUpdate.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/mvc/Injector.h"
#include "platform/runtime/EventLoop.h"
#include "platform/runtime/LocalStore.h"
#include "platform/runtime/LocalStoreRegistry.h"
#include "support/TempDir.h"

namespace storagetest {

// A change log that writes down what it is told.
class RecordingChangeLog : public game::IChangeLog {
public:
    std::vector<std::string> entries;

    void startCase(const std::string& type, const platform::core::Value& args) override {
        entries.push_back("start " + type + " " + args.toJson());
    }
    void endCase(const std::string& type) override { entries.push_back("end " + type); }
    void addSave(const std::string& table, const std::string& pk, const std::string& column,
                 const platform::core::Value& value) override {
        entries.push_back("save " + table + " " + pk + " " + column + "=" + value.toText());
    }
};

// A storage folder of its own, a virtual clock and loop, the record notifications, and a
// data storage over the store "rur3", as the game wires them.
struct DataStorageFixture : ::testing::Test {
    testsupport::TempDir dir;
    platform::core::VirtualClock clock;
    platform::runtime::EventLoop loop{clock};
    platform::core::Random random{11};
    std::unique_ptr<platform::runtime::LocalStoreRegistry> registry;
    std::shared_ptr<platform::mvc::Injector> injector = std::make_shared<platform::mvc::Injector>();
    RecordingChangeLog changeLog;

    void SetUp() override {
        registry = std::make_unique<platform::runtime::LocalStoreRegistry>(dir / "storage", clock);
        platform::runtime::LocalStoreRegistry::install(registry.get());
        injector->map<platform::mvc::Injector>().toValue(*injector);
        injector->map<platform::runtime::EventLoop>().toValue(loop);
        injector->map<platform::core::Random>().toValue(random);
        injector->map<game::NtfDataStorageRecordAdded>().asSingleton();
        injector->map<game::NtfDataStorageRecordRemoved>().asSingleton();
        injector->map<game::NtfDataStorageRecordUpdate>().asSingleton();
        game::DataTableType::setUp(static_cast<double>(clock.nowMs()), random);
        game::IChangeLog::install(&changeLog);
    }

    void TearDown() override {
        game::IChangeLog::install(nullptr);
        registry.reset();
    }

    std::shared_ptr<game::WebDataStorage> startStorage() {
        auto storage = injector->instantiate<game::WebDataStorage>();
        storage->register_();
        return storage;
    }

    std::shared_ptr<platform::runtime::LocalStore> store() { return registry->open("rur3"); }

    void turn() { loop.turn(); }
    void advance(double ms) {
        clock.advance(ms);
        loop.turn();
    }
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
