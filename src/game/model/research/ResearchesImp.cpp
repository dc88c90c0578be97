/*
 * Runs the laboratories' researches from start to taken result, with the research table as their
 * lasting record. register_() gathers the blueprints and restores the untaken rows, at once or
 * when the player is ready. New and restored researches both pass through the actor injector and
 * then add(), which lists them, announces them and sets the reminder. removeCraft() takes a
 * finished one out again and credits its result. Listeners may call back in during the
 * announcements, and the order of steps in both paths allows for that.
 */
#include "game/model/research/ResearchesImp.h"

#include <algorithm>

#include "game/APIDataBase/ServerAPI.h"
#include "game/asset/common/inventory/ItemKinds.h"
#include "game/model/buffs/BuffTypes.h"
#include "game/model/buffs/Buffs.h"
#include "game/model/data/Statistics.h"
#include "game/model/data/StatisticsEventType.h"
#include "game/model/dataStorage/DataStorage.h"
#include "game/model/dataStorage/table/DataStorageTable.h"
#include "game/model/dataStorage/table/DataTableType.h"
#include "game/model/dataStorage/table/ResearchTableRecord.h"
#include "game/model/inventory/ItemsController.h"
#include "game/model/localNotification/LocalNotifiController.h"
#include "game/model/research/CraftItem.h"
#include "game/notify/NtfCraftRemoved.h"
#include "game/notify/NtfCraftStarted.h"
#include "game/utils/FillIfMapped.h"
#include "game/utils/extensions/actor/ActorInjector.h"
#include "platform/core/Log.h"
#include "platform/core/ValueObject.h"
#include "platform/runtime/EventLoop.h"

namespace game {

using platform::core::Value;

namespace {

Value args(const char* key, const std::string& value) {
    Value fields = Value::object();
    fields.set(key, value);
    return fields;
}

}  // namespace

void ResearchesImp::inject(platform::mvc::Injector& in) {
    in.fill(_itemsController, _buffs, _dataStorage, _actorInjector, _ntfCraftStarted, _ntfCraftRemoved,
            _loop);
    // The notification controller is optional: it may stay null, so each use of it is checked.
    fillIfMapped(in, _localNotifiController);
}

void ResearchesImp::register_() {
    for (const auto& item : _itemsController->getItemAssetsByType(BLUEPRINT_TYPE))
        if (auto blueprint = std::dynamic_pointer_cast<CraftBlueprintItemAsset>(item))
            _blueprints.push_back(std::move(blueprint));
    // The server's copy of the progress may still replace the tables at the login.
    if (ServerAPI::playerReady() || ServerAPI::offline()) {
        restore();
        return;
    }
    // The callback is guarded by _life, which remove() renews besides dropping this subscription.
    _playerReady = ServerAPI::playerReadySignal().addOnce(_life.guard([this] { restore(); }));
}

void ResearchesImp::remove() {
    _playerReady.reset();
    _life.renew();
    // Stops the researches without marking them taken, so their rows still count as unfinished
    // when the table is next restored.
    for (const auto& research : _active) research->remove();
    _active.clear();
}

std::shared_ptr<CraftBlueprintItemAsset> ResearchesImp::blueprint(const std::string& id) const {
    const auto found = std::find_if(_blueprints.begin(), _blueprints.end(),
                                    [&](const auto& blueprint) { return blueprint->id() == id; });
    return found == _blueprints.end() ? nullptr : *found;
}

void ResearchesImp::restore() {
    if (_restored) return;
    _restored = true;
    const auto table = _dataStorage->getTable(DataTableType::RESEARCH);
    const Value rows = table->source();
    if (!rows.isObject()) return;
    struct Stored {
        std::shared_ptr<CraftBlueprintItemAsset> blueprint;
        int32_t start;
        int32_t update;
        std::vector<std::string> location;
    };
    // Read first, added after: a listener may start a research, and so add a row.
    std::vector<Stored> stored;
    for (const auto& [key, row] : rows.asObject()) {
        // Splits at the first colon: "case:bp_lens-512" gives "case" and "bp_lens-512", and a
        // further colon would stay in the second part.
        const size_t colon = key.find(':');
        if (!row.isObject() || colon == std::string::npos) {
            platform::core::Log::error("researches: the stored row " + key +
                                       " is no research and is kept as it is");
            continue;
        }
        std::vector<std::string> location{key.substr(0, colon), key.substr(colon + 1)};
        const auto record = std::static_pointer_cast<ResearchTableRecord>(
            table->getRecord({Value(location[0]), Value(location[1])}));
        // Taking a result marks the row and leaves it in the table, so taken researches turn up
        // here and are passed over.
        if (record->completed()) continue;
        auto found = blueprint(record->itemName());
        if (!found) {
            platform::core::Log::error("researches: the stored research " + key +
                                       " names no blueprint of the game and is kept as it is");
            continue;
        }
        const std::string& storedKey = key;  // clang 14 captures no structured binding
        // A research started while the player was not yet ready has its row in the table already;
        // without this check it would be listed twice.
        const bool running = std::any_of(_active.begin(), _active.end(), [&](const auto& research) {
            return research->recordKey() == storedKey;
        });
        if (running) continue;
        stored.push_back({std::move(found), record->startTime(), record->updateTime(), std::move(location)});
    }
    for (Stored& entry : stored) {
        // The key columns come from the row, not from the start: a row keyed with 512 whose start
        // was moved to 400 would otherwise be looked up under 400.
        const auto research = std::make_shared<CraftItem>(entry.blueprint, entry.start, entry.update, *_loop,
                                                          std::move(entry.location));
        _actorInjector->registerActor(research);
        add(research);
    }
}

// Asks for the key a new research would get. Rows of researches already taken count too, so a new
// one does not reuse their row.
bool ResearchesImp::recordTaken(const std::string& blueprintId, int32_t startTime) const {
    return _dataStorage->getTable(DataTableType::RESEARCH)
        ->exists({CraftItem::CASE_ID, CraftItem::researchId(blueprintId, startTime)});
}

void ResearchesImp::startCraft(const std::shared_ptr<CraftBlueprintItemAsset>& blueprint) {
    if (!blueprint || !blueprint->id()) return;
    const std::string id = *blueprint->id();
    const auto now = static_cast<double>(_loop->clock().nowMs());
    // The power is a percentage of the duration: 20 on 60000 ms gives 12000. The start is set back
    // by that much, while the update time below stays at the real now.
    const double bonus = _buffs->getPower(BuffTypes::RESEARCH_TIME) * blueprint->duration() / 100;
    const Statistics::Case started(
        StatisticsEvent(StatisticsEventType::RESEARCH_STARTED, args("item_id", id)));
    int32_t start = TimeWallItem::toInt32(now - bonus);
    // A second research of the blueprint in the same millisecond would share the first's
    // row: it is dated a millisecond earlier, as often as needed.
    while (recordTaken(id, start)) start = TimeWallItem::toInt32(static_cast<double>(start) - 1);
    const auto research = std::make_shared<CraftItem>(blueprint, start, TimeWallItem::toInt32(now), *_loop);
    _actorInjector->registerActor(research);
    add(research);
}

// Restored researches are announced as started just like new ones. The research is listed before
// the announcement, so a listener asking for the laboratory's researches finds it.
void ResearchesImp::add(const std::shared_ptr<CraftItem>& research) {
    _active.push_back(research);
    _ntfCraftStarted->dispatch(research);
    // A research that has run out already needs no reminder, and must not take the one of
    // a research still running.
    const int64_t left = research->remainingTime();
    if (!_localNotifiController || left <= 0) return;
    // The reminder takes a moment, not a delay: now 1000 with 500 left gives 1500.
    _localNotifiController->addNotifi(
        {LocalNotificationsTypes::CRAFT_DONE.name, static_cast<double>(_loop->clock().nowMs() + left)});
}

bool ResearchesImp::removeCraft(const std::shared_ptr<CraftItem>& taken) {
    // A copy: the argument may be the list's own entry.
    const std::shared_ptr<CraftItem> research = taken;  // NOLINT(performance-unnecessary-copy-initialization)
    // Serves only to check membership. The iterator is not used after the announcement below,
    // since a listener that starts a research may make the list reallocate.
    const auto found = std::find(_active.begin(), _active.end(), research);
    if (!research || found == _active.end()) {
        platform::core::Log::error("researches: a research that is not running cannot be taken");
        return false;
    }
    // Marked taken already: a second take from inside the first one's announcement.
    if (research->completed()) return false;
    // Exactly no time left counts as ready, so 0 passes.
    if (research->remainingTime() > 0) {
        platform::core::Log::error("researches: " + research->id() +
                                   " still has time left, its result waits");
        return false;
    }
    {
        const Statistics::Case completed(
            StatisticsEvent(StatisticsEventType::RESEARCH_COMPLETED, args("item_name", research->id())));
        // The mark comes first: it turns away a nested take while the research is still listed,
        // and it needs the row that remove() lets go. During the announcement the research is
        // therefore still among the active ones.
        research->completeResearch();
        _ntfCraftRemoved->dispatch(research);
        // Erases by value, because the announcement may have changed the list and the positions in
        // it.
        std::erase(_active, research);
        research->remove();
        const auto& result = research->craftBlueprintItemAsset()->resultItem();
        // A blueprint without a result item credits nothing, yet the research is gone and the take
        // succeeds.
        if (result && result->id()) _itemsController->addItem(*result->id(), result->count());
    }
    // The reminder is removed by its type's name, so it stays while another research is still
    // listed, finished or not.
    if (_active.empty() && _localNotifiController)
        _localNotifiController->removeNotifi(LocalNotificationsTypes::CRAFT_DONE.name);
    return true;
}

std::vector<double> ResearchesImp::remainingTimes(const std::string& location) const {
    std::vector<double> left;
    // Built from the same list as getActiveResearchesForLab(), so entry n of both belongs to the
    // same research as long as nothing is added or taken in between.
    for (const auto& research : getActiveResearchesForLab(location))
        left.push_back(static_cast<double>(research->remainingTime()));
    return left;
}

std::vector<std::shared_ptr<CraftBlueprintItemAsset>> ResearchesImp::getResearchesForLab(
    const std::string& location) const {
    std::vector<std::shared_ptr<CraftBlueprintItemAsset>> found;
    for (const auto& blueprint : _blueprints)
        if (blueprint->requirementLocation() == location) found.push_back(blueprint);
    return found;
}

std::vector<std::shared_ptr<CraftItem>> ResearchesImp::getActiveResearchesForLab(
    const std::string& location) const {
    std::vector<std::shared_ptr<CraftItem>> found;
    // Finished researches not yet taken are listed too; only removeCraft() and remove() take
    // entries out.
    for (const auto& research : _active)
        if (research->craftBlueprintItemAsset()->requirementLocation() == location) found.push_back(research);
    return found;
}

}  // namespace game
