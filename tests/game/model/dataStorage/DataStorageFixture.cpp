/*
 * Sets up the world the storage tests run in and gives them shortcuts into it. SetUp puts a store
 * registry over the temporary folder, fills the injector, then sets up the table types and
 * statistics. The registry and the loop share one virtual clock, so a test decides when time
 * passes.
 */
#include "DataStorageFixture.h"

namespace storagetest {

DataStorageFixture::DataStorageFixture() = default;
DataStorageFixture::~DataStorageFixture() = default;

void DataStorageFixture::SetUp() {
    registry = std::make_unique<platform::runtime::LocalStoreRegistry>(dir / "storage", clock);
    platform::runtime::LocalStoreRegistry::install(registry.get());
    injector->map<platform::mvc::Injector>().toValue(*injector);
    injector->map<platform::runtime::EventLoop>().toValue(loop);
    injector->map<platform::core::Random>().toValue(random);
    injector->map<game::NtfDataStorageRecordAdded>().asSingleton();
    injector->map<game::NtfDataStorageRecordRemoved>().asSingleton();
    injector->map<game::NtfDataStorageRecordUpdate>().asSingleton();
    game::DataTableType::setUp(static_cast<double>(clock.nowMs()), random);
    game::Statistics::init();
}

void DataStorageFixture::TearDown() {
    // Statistics disconnects while the registry still exists; the reset after it destroys the
    // registry.
    game::Statistics::disconnect();
    registry.reset();
}

auto DataStorageFixture::startStorage() -> std::shared_ptr<game::WebDataStorage> {
    auto storage = injector->instantiate<game::WebDataStorage>();
    storage->register_();
    return storage;
}

auto DataStorageFixture::store() -> std::shared_ptr<platform::runtime::LocalStore> {
    return registry->open("rur3");
}

auto DataStorageFixture::pendingCases() -> std::vector<std::string> {
    std::vector<std::string> lines;
    for (const platform::core::Value& entry : store()->get("statistic").get("actions").asList())
        lines.push_back(describeCase(entry));
    return lines;
}

void DataStorageFixture::turn() {
    loop.turn();
}

// The clock moves before the turn, so work due at the new time can run in it: advance(999) then
// advance(1) gives a turn at 1000 ms.
void DataStorageFixture::advance(double ms) {
    clock.advance(ms);
    loop.turn();
}

}  // namespace storagetest
