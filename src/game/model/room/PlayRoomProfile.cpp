/*
 * Keeps one room's unlock flag, skill level, points, mode and anomaly in a stored record, and lays
 * two in-memory values over it: a mode required by a quest and the anomaly last set. register_()
 * has to come first, because it fetches the record; until then the getters answer with defaults
 * and the calls that write to the record throw. Costs, times and item counts aren't stored but
 * read from the row of the current skill level, so they move with the level. Signals drive the
 * rest: requirements that arrive, leave or trigger lead to evaluateRequires(), and a room
 * completion can clear a set anomaly. Modes are shared objects compared by address.
 */
#include "game/model/room/PlayRoomProfile.h"

#include <algorithm>

#include "game/asset/common/anomaly/AnomalyAsset.h"
#include "game/asset/common/cases/QuestTaskRoomAsset.h"
#include "game/asset/common/room/RoomAsset.h"
#include "game/asset/common/room/RoomGameModAsset.h"
#include "game/asset/common/room/RoomSkillLevelAsset.h"
#include "game/model/buffs/BuffTypes.h"
#include "game/model/buffs/Buffs.h"
#include "game/model/dataStorage/DataStorage.h"
#include "game/model/dataStorage/table/DataTableType.h"
#include "game/model/dataStorage/table/RoomTableRecord.h"
#include "game/model/room/AnomalyStack.h"
#include "game/model/room/IGameModeRequire.h"
#include "game/model/room/PlayRoomCompleteParams.h"
#include "game/model/room/RoomGameModeType.h"
#include "game/notify/NtfGameModeRequireAdded.h"
#include "game/notify/NtfGameModeRequireRemoved.h"
#include "game/notify/NtfGameModeRequireRequest.h"
#include "game/notify/NtfPlaRoomProfileUnlock.h"
#include "game/notify/NtfPlayRoomComplete.h"
#include "game/notify/NtfPlayRoomProfileRequest.h"
#include "game/notify/NtfPlayRoomSkillLevelUp.h"
#include "game/notify/NtfSetAnomalyInRoom.h"
#include "game/utils/trigger/ITrigger.h"
#include "platform/core/Error.h"
#include "platform/core/Random.h"

namespace game {

using platform::core::Value;

namespace {

// Whether two room records name the same room: the same case id and room name.
bool sameRoom(const RoomAsset& a, const RoomAsset& b) {
    // The location is also the storage key of a profile, so two assets that pass this test lead to
    // the same stored record even when they are different objects. The parts are compared in order
    // and as text.
    const auto left = a.location(), right = b.location();
    if (left.size() != right.size()) return false;
    for (size_t i = 0; i < left.size(); ++i)
        if (left[i].toText() != right[i].toText()) return false;
    return true;
}

}  // namespace

// The asset is checked once here because the other methods dereference _roomAsset without a test.
PlayRoomProfile::PlayRoomProfile(std::shared_ptr<RoomAsset> roomAsset) : _roomAsset(std::move(roomAsset)) {
    if (!_roomAsset) throw platform::core::Error("PlayRoomProfile: no room record");
}

PlayRoomProfile::~PlayRoomProfile() = default;

void PlayRoomProfile::inject(platform::mvc::Injector& in) {
    in.fill(_dataStorage, _random, _ntfUnlock, _ntfSkillLevelUp, _ntfRequireRequest, _ntfRequireAdded,
            _ntfRequireRemoved, _ntfProfileRequest, _ntfSetAnomaly, _ntfRoomComplete);
    // The common lists come with the common project file, the buffs with the player.
    if (in.hasMapping<RoomSkillLevelAssetList>()) in.fill(_commonSkillLevels);
    // Without this mapping _anomalies stays null: anomalyAllows() is then false for every mode and
    // drawAnomaly() finds no candidate.
    if (in.hasMapping<AnomalyAssetList>()) in.fill(_anomalies);
    // Without buffs numItemsToSearch() subtracts nothing.
    if (in.hasMapping<Buffs>()) in.fill(_buffs);
}

// The record comes first, since the mode check, the requirements and unlock() all read or write
// it. The profile must already be owned by a shared_ptr, because unlock() passes
// shared_from_this() to its listeners.
void PlayRoomProfile::register_() {
    if (!_record) {
        // The storage finds the record through dataStorageTable() and dataStorageLocation(). A
        // null result and a record of another table type both end in the error below. A record
        // that is already held is kept when the profile is registered again.
        _record = std::dynamic_pointer_cast<RoomTableRecord>(_dataStorage->getRecord(*this));
        if (!_record) throw platform::core::Error("PlayRoomProfile " + roomName() + ": no room record table");
        if (!_record->isExists()) _record->createRecord();
    }
    // A record whose mode none of the level's modes is (a new record holds "words") plays
    // the level's first mode: a room of the pair mini-game alone never plays words.
    if (const ModeEntries modes = levelModes();
        !modes.empty() && std::none_of(modes.begin(), modes.end(), [this](const auto& entry) {
            return &entry->mode() == &_record->game_mode();
        }))
        _record->setGame_mode(modes.front()->mode());
    _onSetAnomaly = _ntfSetAnomaly->add(this, &PlayRoomProfile::onSetAnomaly);
    // Receivers answer by putting their requirements into this shared list during the dispatch, so
    // it is read right after it. Requirements that appear later come in through the added signal
    // connected below; addRequire() ignores one that arrives both ways.
    auto collected = std::make_shared<std::vector<std::shared_ptr<IGameModeRequire>>>();
    _ntfRequireRequest->dispatch(collected);
    for (const auto& require : *collected) addRequire(require);
    _onProfileRequest = _ntfProfileRequest->add(this, &PlayRoomProfile::onProfileRequest);
    _onRequireAdded = _ntfRequireAdded->add(this, &PlayRoomProfile::addRequire);
    _onRequireRemoved = _ntfRequireRemoved->add(this, &PlayRoomProfile::removeRequire);
    unlock();
    _onRoomComplete = _ntfRoomComplete->add(this, &PlayRoomProfile::onRoomComplete);
}

// Undoes register_() except for the record, which stays, so the getters go on answering from it.
void PlayRoomProfile::remove() {
    while (!_requireList.empty()) removeRequire(_requireList.back());
    // With the list empty this clears the required mode, and gameMode() falls back to the stored
    // one.
    evaluateRequires();
    _onSetAnomaly.reset();
    _onProfileRequest.reset();
    _onRequireAdded.reset();
    _onRequireRemoved.reset();
    _onRoomComplete.reset();
    // This listener holds a bare pointer to the profile, so it must not outlive the registration
    // even if no room was completed.
    _onForcedClear.reset();
}

const DataTableType& PlayRoomProfile::dataStorageTable() const {
    return DataTableType::ROOM;
}

std::vector<Value> PlayRoomProfile::dataStorageLocation() const {
    return _roomAsset->location();
}

std::string PlayRoomProfile::roomName() const {
    // An asset without an id gives an empty name.
    return _roomAsset->id().value_or("");
}

bool PlayRoomProfile::unlocked() const {
    return _record && _record->unlocked();
}

void PlayRoomProfile::unlock() {
    if (!_record)
        throw platform::core::Error("PlayRoomProfile " + roomName() + ": unlocked before registration");
    if (_record->unlocked()) return;
    // The flag is stored before the dispatch, so that listeners already see unlocked() as true.
    _record->setUnlocked(true);
    _ntfUnlock->dispatch(shared_from_this());
}

int32_t PlayRoomProfile::skillLevel() const {
    // A stored level above the maximum reads as the maximum: a stored 7 counts as 5.
    return _record ? std::min(_record->skill_level(), MAX_SKILL_LEVEL) : 1;
}

int32_t PlayRoomProfile::skillPoints() const {
    return _record ? _record->skill_points() : 0;
}

std::shared_ptr<RoomSkillLevelAssetList> PlayRoomProfile::skillLevels() const {
    const auto& own = _roomAsset->roomSkillLevels();
    // An own list that exists but is empty counts as no list.
    return own && !own->empty() ? own : _commonSkillLevels;
}

// Looks the level up row by row, not list by list: a room whose own list ends at level 3 takes
// level 4 from the common list. Null comes back only when no list has a row to offer, and the
// getters below turn that into 0 or null.
std::shared_ptr<RoomSkillLevelAsset> PlayRoomProfile::levelRecord(int32_t level) const {
    const auto& own = _roomAsset->roomSkillLevels();
    if (own)
        if (auto row = own->getSkillLevel(level)) return row;
    if (_commonSkillLevels)
        if (auto row = _commonSkillLevels->getSkillLevel(level)) return row;
    // Past the end of both lists: the highest level there is.
    const auto levels = skillLevels();
    if (!levels || levels->empty()) return nullptr;
    // The size of the list serves as its highest level number, 3 for a list of levels 1 to 3. That
    // relies on levels numbered from 1 without gaps.
    return levels->getSkillLevel(static_cast<int32_t>(levels->size()));
}

std::shared_ptr<RoomSkillLevelAsset> PlayRoomProfile::skillLevelAsset() const {
    return levelRecord(skillLevel());
}

int32_t PlayRoomProfile::skillPointsMax() const {
    const auto row = skillLevelAsset();
    return row ? row->skillPointsMax() : 0;
}

std::shared_ptr<RoomGameModAssetList> PlayRoomProfile::skillLevelGameMods() const {
    const auto row = skillLevelAsset();
    return row ? row->gameMode() : nullptr;
}

int32_t PlayRoomProfile::energyCost() const {
    const auto row = skillLevelAsset();
    return row ? row->enterCost() : 0;
}

int32_t PlayRoomProfile::numItemsToSearch() const {
    const auto row = skillLevelAsset();
    const int32_t count = row ? row->numItemsForSearch() : 0;
    const double decrease = _buffs ? _buffs->getPower(BuffTypes::HOG_ITEMS_DECREASE) : 0;
    // The cast drops the fraction of the buff power: 10 items with a power of 2.7 give 10 - 2 = 8.
    // The result can reach 0 or less, so a caller that needs at least one item has to clamp it, as
    // PlayRoomScore::maxItems() does.
    return count - static_cast<int32_t>(decrease);
}

int32_t PlayRoomProfile::minimalTime() const {
    const auto row = skillLevelAsset();
    return row ? row->addTime() : 0;
}

int32_t PlayRoomProfile::addTime() const {
    return minimalTime();
}

int32_t PlayRoomProfile::userExperience() const {
    const auto row = skillLevelAsset();
    return row ? row->userExperience() : 0;
}

const RoomGameModeType& PlayRoomProfile::gameMode() const {
    // A required mode hides the stored one without overwriting it, so the stored mode shows again
    // once the requirement is gone.
    if (_requireGameMode) return *_requireGameMode;
    return _record ? _record->game_mode() : RoomGameModeType::WORDS;
}

void PlayRoomProfile::setGameMode(const RoomGameModeType& mode) {
    if (!_record)
        throw platform::core::Error("PlayRoomProfile " + roomName() + ": mode set before registration");
    // While a mode is required the argument is dropped and the required mode is written instead,
    // so it also remains as the stored mode after the requirement ends.
    _record->setGame_mode(_requireGameMode ? *_requireGameMode : mode);
    announce("gameMode", Value(gameMode().name()));
}

const AnomalyStack* PlayRoomProfile::gameAnomaly() const {
    if (_anomaly) return _anomaly;
    return _record ? _record->game_anomaly() : nullptr;
}

void PlayRoomProfile::setGameAnomaly(const AnomalyStack* anomaly) {
    if (!_record)
        throw platform::core::Error("PlayRoomProfile " + roomName() + ": anomaly set before registration");
    // Both places are written because gameAnomaly() falls back to the record when the member is
    // null; clearing the member alone would bring the stored anomaly back.
    _anomaly = anomaly;
    _record->setGame_anomaly(anomaly);
    announce("gameAnomaly", anomaly ? Value(anomaly->name()) : Value(nullptr));
}

void PlayRoomProfile::announce(const std::string& property, const Value& value) {
    _propertyChanged.dispatch(this, property, value);
}

// Carries surplus points through as many levels as they pay for. With maxima of 10 and 20 for
// levels 1 and 2, 8 stored points plus 15 make 23: 10 are taken off, level 2 begins, and 13 stay
// because they are below 20.
void PlayRoomProfile::appendSkillPoints(int32_t points) {
    if (!_record)
        throw platform::core::Error("PlayRoomProfile " + roomName() + ": points added before registration");
    // A maximum of 0 means there is no level row or the row needs no points; the new points are
    // then dropped without being stored or announced.
    if (skillPointsMax() == 0) return;
    int32_t stored = _record->skill_points() + points;
    _record->setSkill_points(stored);
    // The maximum is read again on each pass, since raiseLevel() may have moved to a row with
    // another one. The test for max > 0 ends the loop on a row that needs no points, where
    // subtracting 0 would go on forever.
    for (int32_t max = skillPointsMax(); max > 0 && stored >= max; max = skillPointsMax()) {
        stored -= max;
        // The reduced points are stored before the level rises, so listeners of the level-up read
        // the remainder and not the old sum.
        _record->setSkill_points(stored);
        raiseLevel();
    }
    announce("skillPoints", Value(stored));
}

void PlayRoomProfile::raiseLevel() {
    // At the top level the points still start again; the level stays.
    if (skillLevel() >= MAX_SKILL_LEVEL) return;
    // The level is written first, because the values announced below are computed from it.
    _record->setSkill_level(skillLevel() + 1);
    announce("skillLevel", Value(skillLevel()));
    _ntfSkillLevelUp->dispatch(shared_from_this());
    // Nothing sets these three directly; they come from the level's row, so listeners learn of
    // their change only through these calls.
    announce("energyCost", Value(energyCost()));
    announce("numItemsToSearch", Value(numItemsToSearch()));
    announce("skillPointsMax", Value(skillPointsMax()));
}

// Entries of another type are left out, so callers can dereference each one. The result is a fresh
// vector that they may shorten without touching the asset; it is empty when the level has no row
// or no modes.
PlayRoomProfile::ModeEntries PlayRoomProfile::levelModes() const {
    ModeEntries entries;
    if (const auto modes = skillLevelGameMods())
        for (const auto& record : modes->list())
            if (auto entry = std::dynamic_pointer_cast<RoomGameModAsset>(record)) entries.push_back(entry);
    return entries;
}

// The weighted choice: a single entry is taken as it is; otherwise the mode in force
// leaves the list (which is changed in place) and the rest are drawn by weight. None when
// nothing is left to choose.
const RoomGameModeType* PlayRoomProfile::chooseMode(ModeEntries& entries) const {
    // A lone entry is returned even if it is the mode already in force, so a level with one mode
    // keeps playing it.
    if (entries.size() == 1) return &entries.front()->mode();
    const RoomGameModeType& current = gameMode();
    std::erase_if(entries, [&](const auto& entry) { return &entry->mode() == &current; });
    if (entries.empty()) return nullptr;
    if (entries.size() == 1) return &entries.front()->mode();
    ModeEntries byWeight = entries;
    std::stable_sort(byWeight.begin(), byWeight.end(),
                     [](const auto& a, const auto& b) { return a->weight() < b->weight(); });
    double total = 0;
    for (const auto& entry : byWeight) total += entry->weight();
    // Each entry covers a stretch of the total as long as its weight. With weights 1, 3 and 6 the
    // total is 10; for r = 3.5 the running sums are 1 and 4, and the second entry is taken since 4
    // is the first sum above r.
    const double r = _random->next() * total;
    double sum = 0;
    for (const auto& entry : byWeight) {
        sum += entry->weight();
        if (sum > r) return &entry->mode();
    }
    // Reached when no sum exceeds r, for example when all weights are 0. The words mode is
    // preferred if it is still in the list, otherwise the first entry in the level's own order is
    // taken, not in weight order.
    for (const auto& entry : entries)
        if (&entry->mode() == &RoomGameModeType::WORDS) return &entry->mode();
    return &entries.front()->mode();
}

std::shared_ptr<AnomalyAsset> PlayRoomProfile::anomalyAsset(const AnomalyStack& anomaly) const {
    return _anomalies ? _anomalies->getAsset(anomaly.name()) : nullptr;
}

bool PlayRoomProfile::anomalyAllows(const AnomalyStack& anomaly, const RoomGameModeType& mode) const {
    const auto record = anomalyAsset(anomaly);
    // An anomaly without an asset record is allowed in no mode.
    return record && checkAvailableMode(*record, mode);
}

bool PlayRoomProfile::checkAvailableMode(const AnomalyAsset& anomalyAsset) const {
    return checkAvailableMode(anomalyAsset, gameMode());
}

bool PlayRoomProfile::checkAvailableMode(const AnomalyAsset& anomalyAsset, const RoomGameModeType& mode) {
    const auto& modes = anomalyAsset.availableForGameMod();
    // The asset lists modes by name, so this comparison is by text and not by address.
    return std::find(modes.begin(), modes.end(), mode.name()) != modes.end();
}

// Settles the mode first, then makes a present anomaly and the mode fit each other, and last draws
// a new anomaly for the mode that came out.
void PlayRoomProfile::randomizeGameMode() {
    ModeEntries candidates = levelModes();
    if (_taskAsset && !_taskAsset->modeList().empty() && _taskAsset->blockDropMode()) {
        // Only the first mode of the task's list is kept out of the draw. If a level offers words
        // and pair and the task blocks pair, words is the lone candidate and is taken even when it
        // was just played.
        const RoomGameModeType* blocked = _taskAsset->modeList().front();
        std::erase_if(candidates, [&](const auto& entry) { return &entry->mode() == blocked; });
    }
    // With no candidate left the room keeps its mode.
    if (const RoomGameModeType* mode = chooseMode(candidates)) setGameMode(*mode);

    if (const AnomalyStack* anomaly = gameAnomaly()) {
        // A required mode can't be changed by setGameMode(), so here the anomaly has to give way.
        if (_requireGameMode) {
            if (!anomalyAllows(*anomaly, *_requireGameMode)) setGameAnomaly(nullptr);
        } else {
            // This is a new, full list, because chooseMode() has already removed entries from the
            // first one.
            ModeEntries working = levelModes();
            const bool suitable = std::any_of(working.begin(), working.end(), [&](const auto& entry) {
                return anomalyAllows(*anomaly, entry->mode());
            });
            // No mode of the level suits the anomaly: it goes, and the mode stays.
            if (!suitable) {
                setGameAnomaly(nullptr);
            } else {
                // Each pass removes the mode in force, which is known not to suit the anomaly, so
                // the suitable mode found above stays in the list and the loop reaches it.
                while (!anomalyAllows(*anomaly, gameMode())) {
                    const RoomGameModeType* mode = chooseMode(working);
                    if (!mode) break;
                    setGameMode(*mode);
                }
            }
        }
    }
    // The draw comes last because it filters by the mode in force. Its result replaces the present
    // anomaly even when nothing was drawn; a forced anomaly is exempt.
    if (!_forced) setGameAnomaly(drawAnomaly());
}

const AnomalyStack* PlayRoomProfile::drawAnomaly() const {
    const auto row = skillLevelAsset();
    if (!row) return nullptr;
    // The chance works as a percentage: with 30, a roll of 30 goes on to the draw and a roll of 31
    // gives no anomaly.
    if (_random->range(0, 100) > row->anomalyChance()) return nullptr;
    std::vector<std::shared_ptr<AssetWithWeight>> candidates;
    const auto available = _anomalies ? _anomalies->getAvailableAnomalyList(gameMode().name())
                                      : std::vector<std::shared_ptr<AnomalyAsset>>{};
    const auto isAvailable = [&](const std::string& name) {
        return std::any_of(available.begin(), available.end(),
                           [&](const auto& record) { return record->id() == name; });
    };
    if (const auto& active = row->activeAnomaly())
        for (const auto& record : active->list()) {
            auto entry = std::dynamic_pointer_cast<AssetWithWeight>(record);
            if (!entry) continue;
            const std::string name = entry->id().value_or("");
            // A candidate needs a known anomaly name and an asset that is available in the current
            // mode; the second argument makes an unknown name yield null here.
            if (AnomalyStack::parse(name, nullptr) && isAvailable(name)) candidates.push_back(entry);
        }
    if (candidates.empty()) return nullptr;
    std::shared_ptr<AssetWithWeight> picked = candidates.front();
    // A single candidate is taken whatever its weight, even 0; weights matter only between
    // several.
    if (candidates.size() > 1) {
        std::stable_sort(candidates.begin(), candidates.end(),
                         [](const auto& a, const auto& b) { return a->weight() < b->weight(); });
        int64_t total = 0;
        // Weights become whole hundredths, and the loop below must convert them in the same way
        // for its sums to reach the total. Weights 0.5 and 1.25 count as 50 and 125: a draw of 50
        // picks the first, 51 the second.
        for (const auto& entry : candidates) total += static_cast<int64_t>(entry->weight() * 100);
        // Every weight 0: nothing can be drawn.
        if (total < 1) return nullptr;
        const int64_t r = _random->range(1, total);
        int64_t sum = 0;
        for (const auto& entry : candidates) {
            sum += static_cast<int64_t>(entry->weight() * 100);
            if (sum >= r) {
                picked = entry;
                break;
            }
        }
    }
    return AnomalyStack::parse(picked->id().value_or(""), nullptr);
}

void PlayRoomProfile::nextGameMode(bool activeTask, std::shared_ptr<QuestTaskRoomAsset> taskAsset) {
    if (activeTask) {
        // The task is kept because randomizeGameMode() later reads which mode it blocks; the step
        // without a task clears it again.
        _taskAsset = std::move(taskAsset);
        evaluateRequires();
        return;
    }
    _taskAsset = nullptr;
    const ModeEntries modes = levelModes();
    const RoomGameModeType& current = gameMode();
    for (size_t i = 0; i < modes.size(); ++i)
        if (&modes[i]->mode() == &current) {
            // The remainder wraps round: after the last of three modes, index 2, comes (2 + 1) % 3
            // = 0. If the current mode isn't in the list the loop ends without a change.
            setGameMode(modes[(i + 1) % modes.size()]->mode());
            return;
        }
}

void PlayRoomProfile::addRequire(const std::shared_ptr<IGameModeRequire>& require) {
    if (!require || std::find(_requireList.begin(), _requireList.end(), require) != _requireList.end())
        return;
    _requireList.push_back(require);
    // _requireTriggers runs parallel to _requireList: the connection at an index belongs to the
    // requirement at the same index. Both must grow and shrink together.
    _requireTriggers.emplace_back(
        require->gameModeRequireTrigger().triggerSignal().add([this](ITrigger*) { evaluateRequires(); }));
    evaluateRequires();
}

void PlayRoomProfile::removeRequire(const std::shared_ptr<IGameModeRequire>& require) {
    const auto it = std::find(_requireList.begin(), _requireList.end(), require);
    if (it == _requireList.end()) return;
    const auto index = it - _requireList.begin();
    // The argument may refer to an element of this very list, as it does when remove() passes
    // back(), so it must not be read after the erase.
    _requireList.erase(it);
    _requireTriggers.erase(_requireTriggers.begin() + index);
    evaluateRequires();
}

// Goes through the requirements in the order they were added, and the first that applies decides.
// One applies when its trigger is on, it names this room or no room, and it has a mode.
void PlayRoomProfile::evaluateRequires() {
    for (const auto& require : _requireList) {
        if (!require->gameModeRequireTrigger().triggerValue()) continue;
        const auto room = require->gameModeRequireRoom();
        if (room && room != _roomAsset && !sameRoom(*room, *_roomAsset)) continue;
        const RoomGameModeType* mode = require->gameModeRequireMode();
        if (!mode) continue;
        // The wanted mode is already in force, so the required mode is left as it is, whether set
        // or not.
        if (&gameMode() == mode) return;
        const auto task = require->roomModeTaskAsset();
        // A requirement whose task doesn't list this room first is passed over, and the next one
        // gets its turn.
        if (task && !task->roomList().empty() && task->roomList().front() == roomName()) {
            setRequireGameMode(mode);
            return;
        }
    }
    setRequireGameMode(nullptr);
}

void PlayRoomProfile::setRequireGameMode(const RoomGameModeType* mode) {
    const int32_t time = minimalTime();
    // The level's time is compared as well, so the same mode is announced again when the time has
    // changed since the last call.
    if (mode == _requireGameMode && time == _requireTime) return;
    _requireGameMode = mode;
    _requireTime = time;
    announce("gameMode", Value(gameMode().name()));
}

void PlayRoomProfile::onProfileRequest(
    const std::shared_ptr<std::vector<std::shared_ptr<PlayRoomProfile>>>& list) {
    // The caller's shared list is the reply channel: each registered profile adds itself during
    // the dispatch.
    if (list) list->push_back(shared_from_this());
}

void PlayRoomProfile::onSetAnomaly(const std::string& room, const AnomalyStack* anomaly) {
    if (room != roomName()) return;
    _forced = anomaly != nullptr;
    setGameAnomaly(anomaly);
    // The next completion, whichever room it is for, ends this; a won play of this room
    // clears the anomaly.
    _onForcedClear = _ntfRoomComplete->addOnce([this](const std::shared_ptr<PlayRoomCompleteParams>& params) {
        if (params && params->success() && isThisRoom(*params)) setGameAnomaly(nullptr);
    });
    // If the anomaly can't appear in the current mode, the room moves to the first mode of its
    // level that allows it; if none does, both anomaly and mode stay.
    if (!anomaly || anomalyAllows(*anomaly, gameMode())) return;
    for (const auto& entry : levelModes())
        if (anomalyAllows(*anomaly, entry->mode())) {
            setGameMode(entry->mode());
            return;
        }
}

bool PlayRoomProfile::isThisRoom(const PlayRoomCompleteParams& params) const {
    const auto& profile = params.roomProfile();
    // A completion may carry another profile object for the same room, so identity alone isn't
    // enough and the locations are compared too.
    return profile.get() == this || (profile && sameRoom(*profile->roomAsset(), *_roomAsset));
}

void PlayRoomProfile::onRoomComplete(const std::shared_ptr<PlayRoomCompleteParams>& params) {
    // The flag stays up until mapCenter() takes it down.
    if (params && params->success() && isThisRoom(*params)) _closeRoom = true;
}

}  // namespace game
