/*
 * Builds the player state for profile tests on top of the screens' services and gives short access
 * to it. SetUp() wires the injector and loads the project, but the profile itself begins with
 * start(), which hands `project` to the common data; a test changes `project` or the store before
 * that call. Afterwards the accessors fetch the live components from the injector, record() and
 * takeHeard() log notifications, and row(), pendingCases() and onDisk() read what was stored.
 */
#include "ProfileFixture.h"

namespace profiletest {

ProfileFixture::ProfileFixture() = default;
ProfileFixture::~ProfileFixture() = default;

void ProfileFixture::SetUp() {
    ScreensFixture::SetUp();
    // `storageFolder` has to be set before SetUp() runs. The registry is replaced ahead of wire(),
    // since wire() creates the data storage at once, over the store registry installed by then.
    if (!storageFolder.empty()) {
        registry = std::make_unique<platform::runtime::LocalStoreRegistry>(storageFolder, clock);
        platform::runtime::LocalStoreRegistry::install(registry.get());
    }
    in.map<platform::display::DisplayList>().toValue(displayList);
    wiring.wire(in, clock);
    loadProject();
    enter(game::LocationType::MAP);
}

void ProfileFixture::TearDown() {
    // The recorders go first, then the commands and the rest of the wiring, while the injector
    // they hang on still exists.
    listening.clear();
    wiring.unwire();
    ScreensFixture::TearDown();
}

void ProfileFixture::start() {
    in.map<game::CommonAssets>().asSingleton();
    const auto common = in.getInstance<game::CommonAssets>();
    // The project text is delivered directly instead of being loaded, so `project` must have its
    // final content by now.
    const auto item = delivered.make<game::RequestJsonResourceItem>(
        "app-storage:/common/_project.json", game::ResourceType::REQUEST_JSON, project);
    common->resourcesComplete({{game::CommonAssets::PROJECT_ALIAS, item}});
    ASSERT_TRUE(common->ready()) << common->error();
    ASSERT_TRUE(in.hasMapping<game::Profile>());
}

void ProfileFixture::record() {
    // The notifications are mapped as singletons, so these are the signals the game code
    // dispatches. Recording begins with this call, and a second call would log each notification
    // twice.
    listening.push_back(in.getInstance<game::NtfInventoryItemAssetAdded>()->add(
        [this](const std::shared_ptr<game::InventoryItemAsset>& item, int count) {
            heard.push_back("added " + *item->id() + " " + std::to_string(count));
        }));
    listening.push_back(in.getInstance<game::NtfInventoryItemAssetRemoved>()->add(
        [this](const std::shared_ptr<game::InventoryItemAsset>& item) {
            heard.push_back("removed " + *item->id());
        }));
    listening.push_back(in.getInstance<game::NtfApplyItemEffect>()->add(
        [this](const std::shared_ptr<game::InventoryItemAsset>& item) {
            heard.push_back("effect " + *item->id());
        }));
    listening.push_back(in.getInstance<game::NtfStandartBuyItem>()->add(
        [this](const std::shared_ptr<game::InventoryItemAsset>& item, const std::string&) {
            heard.push_back("buy " + *item->id());
        }));
    listening.push_back(in.getInstance<game::NtfGenerateDropItem>()->add(
        [this](const std::string& image, uint32_t count, double) {
            heard.push_back("drop " + image + " " + std::to_string(count));
        }));
    listening.push_back(
        in.getInstance<game::NtfLevelUpWindowRequest>()->add([this] { heard.push_back("window"); }));
}

auto ProfileFixture::takeHeard() -> std::vector<std::string> {
    return std::exchange(heard, {});
}

auto ProfileFixture::items() -> std::shared_ptr<game::ItemsController> {
    return in.getInstance<game::ItemsController>();
}

auto ProfileFixture::level() -> std::shared_ptr<game::UserLevel> {
    return in.getInstance<game::UserLevel>();
}

auto ProfileFixture::experience() -> std::shared_ptr<game::UserExpirience> {
    return in.getInstance<game::UserExpirience>();
}

auto ProfileFixture::soft() -> std::shared_ptr<game::UserSoftCurrencyValue> {
    return in.getInstance<game::UserSoftCurrencyValue>();
}

auto ProfileFixture::hard() -> std::shared_ptr<game::UserHardCurrencyValue> {
    return in.getInstance<game::UserHardCurrencyValue>();
}

auto ProfileFixture::health() -> std::shared_ptr<game::UserHealth> {
    return in.getInstance<game::UserHealth>();
}

auto ProfileFixture::recovery() -> std::shared_ptr<game::UserHealthRecoveryTimer> {
    return in.getInstance<game::UserHealthRecoveryTimer>();
}

auto ProfileFixture::buffs() -> std::shared_ptr<game::Buffs> {
    return in.getInstance<game::Buffs>();
}

auto ProfileFixture::profileRecord() -> std::shared_ptr<game::UserProfileTableRecord> {
    return in.getInstance<game::UserProfileTableRecord>();
}

auto ProfileFixture::pendingCases() -> std::vector<std::string> {
    std::vector<std::string> lines;
    const auto actions = store()->get("statistic").get("actions");
    if (actions.isList())
        for (const platform::core::Value& entry : actions.asList())
            lines.push_back(storagetest::describeCase(entry));
    return lines;
}

void ProfileFixture::clearCases() {
    game::Statistics::clearAllTasks();
}

auto ProfileFixture::row(const std::string& id) -> std::string {
    const auto found = store()->get("item").get(id);
    return found.isUndefined() ? "" : found.toJson();
}

auto ProfileFixture::onDisk(const std::string& key) -> platform::core::Value {
    // A second registry on the same folder reads what has really been written, not what the first
    // one holds in memory. The deep copy outlives this registry, which is gone on return.
    platform::runtime::LocalStoreRegistry fresh(storageFolder.empty() ? dir / "storage" : storageFolder,
                                                clock);
    return fresh.open("rur3")->get(key).deepCopy();
}

void ProfileFixture::frame(double ms) {
    // The clock counts milliseconds and the display list seconds: the default 16 moves them by 16
    // and 0.016. A fraction of a millisecond reaches the display list but is cut off for the
    // clock.
    clock.advance(static_cast<int64_t>(ms));
    displayList->advanceTime(ms / 1000);
}

}  // namespace profiletest
