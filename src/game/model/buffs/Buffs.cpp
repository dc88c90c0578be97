/*
 * Runs the life of the active buffs: loading them from storage, adding them on request, summing
 * their powers and ending them. Loading waits for the player, and only after it are requests heard
 * and the tick started. The tick passes expired buffs to removeBuff, which either destroys them or
 * first offers a gift. The buff list and the stored records are changed together, except in
 * remove(), which empties only the list. A buff is identified by its name and start, since several
 * of one name can be active.
 */
#include "game/model/buffs/Buffs.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/APIDataBase/ServerAPI.h"
#include "game/asset/common/buffs/BuffAsset.h"
#include "game/asset/common/buffs/BuffAssetList.h"
#include "game/model/assets/CommonAssets.h"
#include "game/model/buffs/Buff.h"
#include "game/model/buffs/BuffTypes.h"
#include "game/model/buffs/BuffWindows.h"
#include "game/model/data/Statistics.h"
#include "game/model/data/StatisticsEventType.h"
#include "game/model/dataStorage/DataStorage.h"
#include "game/model/dataStorage/table/DataStorageTable.h"
#include "game/model/dataStorage/table/DataTableType.h"
#include "game/model/dataStorage/table/TableRecord.h"
#include "game/notify/NtfBuffAdded.h"
#include "game/notify/NtfBuffRemoved.h"
#include "game/notify/NtfBuffRequest.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/ValueObject.h"
#include "platform/runtime/EventLoop.h"

namespace game {

using platform::core::Value;

namespace {

Value buffArgs(const std::string& name) {
    Value args = Value::object();
    args.set("buff_id", name);
    return args;
}

}  // namespace

Buffs::~Buffs() {
    stopTick();
}

void Buffs::inject(platform::mvc::Injector& in) {
    in.fill(_dataStorage, _commonAssets, _clock, _loop, _windows, _ntfBuffAdded, _ntfBuffRemoved,
            _ntfBuffRequest);
}

// A player already let in (online, or offline after a failed login) is not announced
// again: the buffs load at once.
void Buffs::register_() {
    if (ServerAPI::playerReady() || ServerAPI::offline()) {
        loadStoredBuffs();
        return;
    }
    // Kept as a connection so that remove() can drop the wait if the player never became ready.
    _playerReady = ServerAPI::playerReadySignal().addOnce(_life.guard([this] { loadStoredBuffs(); }));
}

void Buffs::remove() {
    _playerReady.reset();
    _requests.reset();
    stopTick();
    _buffs.clear();
    // Cleared so that a later register_ loads the stored buffs again; loadStoredBuffs would
    // otherwise return at once.
    _loaded = false;
    _life.renew();
}

// Zero stands for no running timer, so a second call, such as the destructor's after remove(),
// cancels nothing. The loop is null if inject never ran.
void Buffs::stopTick() {
    if (_tick && _loop) _loop->cancel(_tick);
    _tick = 0;
}

std::shared_ptr<BuffAssetList> Buffs::buffAssetList() const {
    return _commonAssets->buffAssetList();
}

std::shared_ptr<BuffAsset> Buffs::getBuffAsset(const std::string& name) const {
    const auto list = buffAssetList();
    return list ? list->getBuffAsset(name) : nullptr;
}

double Buffs::getPower(const std::string& type) const {
    double power = 0;
    // Counts whatever is in the list: a buff whose time is up still adds its power until it is
    // destroyed. Powers 10 and 5 of one type give 15.
    for (const auto& buff : _buffs)
        if (buff->type() == type) power += buff->power();
    return power;
}

std::vector<std::shared_ptr<Buff>> Buffs::getSameBuffsForClass(const std::string& className) const {
    std::vector<std::shared_ptr<Buff>> same;
    for (const auto& buff : _buffs)
        if (buff->buffClass() == className) same.push_back(buff);
    return same;
}

int32_t Buffs::getMaxCountForClass(const std::string& className) const {
    // The class name is looked up as if it were a buff's name; the definition found there carries
    // the limit for the whole class.
    const auto named = getBuffAsset(className);
    return named ? static_cast<int32_t>(named->maxCount()) : 1;
}

bool Buffs::exceedLimit(const std::string& name) const {
    const auto asset = getBuffAsset(name);
    if (!asset) return false;
    const auto count = static_cast<int64_t>(getSameBuffsForClass(asset->buffClass()).size());
    // With a limit of 2, one active buff leaves room and two do not. An unknown name gives false
    // above, so false alone does not mean that the buff can be added.
    return count >= getMaxCountForClass(asset->buffClass());
}

void Buffs::openConfirmWindow(const std::string& buffName, std::function<void()> callback) {
    const auto asset = getBuffAsset(buffName);
    if (!asset) {
        platform::core::Log::error("buffs: no buff is defined as " + buffName + ", no limit question");
        return;
    }
    std::shared_ptr<Buff> displaced;
    // No break, so the last weaker buff in list order wins, not the weakest: with powers 1 and 3
    // active and a new one of 5, the 3 is chosen. Equal power does not count as weaker.
    for (const auto& buff : getSameBuffsForClass(asset->buffClass()))
        if (buff->power() < asset->power()) displaced = buff;
    if (!displaced) {
        _windows->openQuestion(LIMIT_TITLE, CANT_USE_MESSAGE, nullptr);
        return;
    }
    // The name and start are captured instead of the buff, which may end while the question is
    // open. removeBuff then finds nothing, and the callback still runs.
    _windows->openQuestion(LIMIT_TITLE, USE_MESSAGE,
                           _life.guard([this, name = displaced->name(), start = displaced->startTime(),
                                        callback = std::move(callback)] {
                               removeBuff(name, start);
                               if (callback) callback();
                           }));
}

void Buffs::addNewBuff(const std::string& name) {
    const auto asset = getBuffAsset(name);
    if (!asset) {
        platform::core::Log::error("buffs: no buff is defined as " + name + ", the request is skipped");
        return;
    }
    if (exceedLimit(name)) return;
    // A buff's record key is its name and start: two of one name started in one millisecond
    // would share a record, so the later start moves on by a millisecond while its key is
    // taken.
    auto start = static_cast<double>(_clock->nowMs());
    while (keyTaken(asset, start)) start += 1;
    // Stays open to the end of the function, so the record written by connect and the announcement
    // to listeners both fall inside this case.
    const Statistics::Case added(StatisticsEvent(StatisticsEventType::BUFF_ADDED, buffArgs(name)));
    const auto buff = std::make_shared<Buff>(asset, start, *_clock);
    buff->connect(*_dataStorage);
    _buffs.push_back(buff);
    _ntfBuffAdded->dispatch(buff);
}

bool Buffs::keyTaken(const std::shared_ptr<BuffAsset>& asset, double startTime) const {
    // Built only to get the key and never connected, so this check writes no record. Storage is
    // asked as well as the list, because a stored row without a definition is skipped at load but
    // still holds its key.
    const Buff candidate(asset, startTime, *_clock);
    const std::string key = candidate.recordKey();
    return std::any_of(_buffs.begin(), _buffs.end(),
                       [&](const std::shared_ptr<Buff>& buff) { return buff->recordKey() == key; }) ||
           _dataStorage->getRecord(candidate)->isExists();
}

std::shared_ptr<Buff> Buffs::find(const std::string& name, double startTime) const {
    const auto found = std::find_if(_buffs.begin(), _buffs.end(), [&](const std::shared_ptr<Buff>& buff) {
        // Starts are compared exactly, so pass the value read from startTime(), not one recomputed
        // or rounded.
        return buff->name() == name && buff->startTime() == startTime;
    });
    return found == _buffs.end() ? nullptr : *found;
}

void Buffs::removeBuff(const std::string& name, double startTime) {
    const auto buff = find(name, startTime);
    if (!buff) return;
    if (buff->type() == BuffTypes::REWARD_AFTER_COMPLETE) {
        offerReward(buff);
        return;
    }
    destroyBuff(buff);
}

// The record is still there while the end is announced: listeners read its "parent".
// It goes inside the case that logs its deletion, so that the store never holds the one
// without the other.
void Buffs::destroyBuff(const std::shared_ptr<Buff>& buff) {
    buff->setActivated(false);
    const Statistics::Case removed(
        StatisticsEvent(StatisticsEventType::BUFF_REMOVED, buffArgs(buff->name())));
    const std::string key = buff->recordKey();
    Statistics::addAction(
        StatisticsAction(DataTableType::BUFF.name(), key, "buff_id", Value(key), StatisticsAction::DELETE));
    // The argument must not refer to an element of _buffs, since the erase shifts elements while
    // comparing with it; callers pass their own pointer. Erasing before the announcement lets
    // listeners read powers without this buff.
    _buffs.erase(std::remove(_buffs.begin(), _buffs.end(), buff), _buffs.end());
    _ntfBuffRemoved->dispatch(buff);
    buff->removeRecord();
}

void Buffs::offerReward(const std::shared_ptr<Buff>& buff) {
    const auto& reward = buff->asset()->completeReward();
    if (!reward || reward->empty()) return;
    // An expired buff stays listed until its gift is taken, so the tick comes here every second;
    // without this check each pass would open another window.
    if (_windows->giftOpen(*reward)) return;
    const std::weak_ptr<Buff> weak = buff;
    _windows->openGift(*reward, _life.guard([this, weak] {
        const auto taken = weak.lock();
        // The buff may have been destroyed, or the list emptied and reloaded, while the window was
        // open. Comparing pointers rejects a reloaded buff with the same name and start.
        if (taken && taken->activated() && find(taken->name(), taken->startTime()) == taken)
            destroyBuff(taken);
    }));
}

void Buffs::updateBuffsStatus() {
    // A copy: removing must not skip the buff that follows a removed one.
    const std::vector<std::shared_ptr<Buff>> current = _buffs;
    for (const auto& buff : current)
        if (!buff->activity() && !buff->endless()) removeBuff(buff->name(), buff->startTime());
}

void Buffs::loadStoredBuffs() {
    if (_loaded) return;
    // Set before any listener is called, so a repeated call during loading cannot restore the
    // buffs twice.
    _loaded = true;
    _table = _dataStorage->getTable(DataTableType::BUFF);
    // Read first, announced after: a listener may add a buff, and so a row.
    std::vector<std::pair<std::string, double>> stored;
    const Value rows = _table->source();
    if (rows.isObject())
        for (const auto& [key, row] : rows.asObject()) {
            const Value name = row.get("buff_name");
            const double start = row.get("start_time").isNumber() ? row.get("start_time").toNumber() : 0;
            const std::string text = name.isText() ? name.toText() : "";
            if (text.empty() && start == 0) continue;
            stored.emplace_back(text, start);
        }
    for (const auto& [name, start] : stored) {
        const auto asset = getBuffAsset(name);
        if (!asset) {
            platform::core::Log::error("buffs: the stored buff " + name +
                                       " has no definition and is skipped");
            continue;
        }
        // Two rows with the same name and start give one buff.
        if (find(name, start)) continue;
        const auto buff = std::make_shared<Buff>(asset, start, *_clock);
        // Marked before the announcement, so listeners can tell a restored buff from a new one.
        buff->setRestored();
        buff->connect(*_dataStorage);
        _buffs.push_back(buff);
        _ntfBuffAdded->dispatch(buff);
    }
    // Connected after the loop, so a request sent by a listener during restoring is not heard.
    _requests = _ntfBuffRequest->add(_life.guard([this](const std::string& name) { addNewBuff(name); }));
    _tick = _loop->setInterval(_life.guard([this] { updateBuffsStatus(); }), TICK_MS);
}

}  // namespace game
