/*
 * Ties a map location to its stored record and to the rooms of the current case. Registration
 * loads the record first and then fills the rooms, the modes and the mode-to-room pairs; the mode
 * in the record then picks the room through those pairs, and cost and skill values are read from
 * that room. Changes leave through announce, whether they start here, in the room of the current
 * mode or with a room being unlocked. Injection must come before registration, and registration
 * before a mode is set.
 */
#include "game/model/location/GameLocation.h"

#include <algorithm>

#include "game/asset/common/cases/QuestTaskAsset.h"
#include "game/asset/common/gameLocations/GameLocationAsset.h"
#include "game/asset/common/room/RoomGameModAsset.h"
#include "game/model/cases/CaseProfile.h"
#include "game/model/cases/quest/tasks/IQuestTask.h"
#include "game/model/dataStorage/DataStorage.h"
#include "game/model/dataStorage/table/DataTableType.h"
#include "game/model/dataStorage/table/LocationTableRecord.h"
#include "game/model/room/PlayRoomProfile.h"
#include "game/model/room/RoomGameModeType.h"
#include "game/notify/NtfLocationReadyToOpen.h"
#include "game/notify/NtfLocationRequest.h"
#include "game/notify/NtfPlaRoomProfileUnlock.h"
#include "game/notify/NtfQuestTaskRequest.h"
#include "platform/core/Log.h"

namespace game {

using platform::core::Value;

GameLocation::GameLocation(std::shared_ptr<GameLocationAsset> locationAsset)
    : _locationAsset(std::move(locationAsset)) {}

GameLocation::~GameLocation() = default;

void GameLocation::inject(platform::mvc::Injector& in) {
    in.fill(_dataStorage, _ntfReadyToOpen, _ntfTaskRequest, _ntfLocationRequest, _ntfRoomUnlock);
    if (in.hasMapping<CaseProfile>()) _caseProfile = in.getInstance<CaseProfile>();
}

const DataTableType& GameLocation::dataStorageTable() const {
    return DataTableType::LOCATION;
}

std::vector<Value> GameLocation::dataStorageLocation() const {
    return _locationAsset->location();
}

std::string GameLocation::locationName() const {
    return _locationAsset->id().value_or("");
}

std::string GameLocation::locationDisplayName() const {
    return _locationAsset->displayName();
}

void GameLocation::register_() {
    _record = std::static_pointer_cast<LocationTableRecord>(_dataStorage->getRecord(*this));
    _record->createRecord();
    const auto caseProfile = _caseProfile.lock();
    for (const std::string& name : _locationAsset->roomProfilesList()) {
        // Without an open case each name in the list is logged and skipped, which leaves the
        // location with no modes.
        const auto room = caseProfile ? caseProfile->getRoom(name) : nullptr;
        if (!room) {
            platform::core::Log::warning("GameLocation: " + locationName() + " names the room " + name +
                                         ", which has no profile; it is left out");
            continue;
        }
        addRoom(room);
    }
    // Runs after the rooms are gathered, as only then are the offered modes known. With a stored
    // mode C and offered modes A and B, A is stored and announced; with no modes the stored one
    // stays, since front() needs an element.
    if (!_modes.empty() && std::find(_modes.begin(), _modes.end(), &gameMode()) == _modes.end())
        setGameMode(*_modes.front());
    _onLocationRequest = _ntfLocationRequest->add(
        [this](const std::shared_ptr<std::vector<std::shared_ptr<GameLocation>>>& list) {
            // shared_from_this needs the location to be held by a shared_ptr already.
            list->push_back(shared_from_this());
        });
    _onRoomUnlock = _ntfRoomUnlock->add(this, &GameLocation::onRoomUnlocked);
}

void GameLocation::addRoom(const std::shared_ptr<PlayRoomProfile>& room) {
    _rooms.push_back(room);
    // The handler keeps a raw pointer only to compare it; a shared_ptr stored in the room's own
    // signal would make the room hold itself.
    PlayRoomProfile* source = room.get();
    _roomChanges.push_back(room->propertyChangedSignal().add(
        [this, source](INotifyPropertyChanged*, const std::string& property, const Value& value) {
            // Rooms that do not own the current mode stay silent. The flag matters because
            // setGameMode writes the record first, so the new room already counts as current when
            // it reports its change.
            if (_settingMode || source != roomProfile().get()) return;
            announce(property, value);
        }));
    const auto modes = room->skillLevelGameMods();
    if (!modes) return;
    for (const auto& record : modes->list()) {
        const auto entry = std::dynamic_pointer_cast<RoomGameModAsset>(record);
        // Modes are compared by address, so each must be one shared object. If two rooms offer the
        // same mode, the one added first keeps it.
        if (!entry || std::find(_modes.begin(), _modes.end(), &entry->mode()) != _modes.end()) continue;
        _modes.push_back(&entry->mode());
        _owners.push_back({&entry->mode(), room});
    }
}

void GameLocation::remove() {
    _roomChanges.clear();
    _rooms.clear();
    _onLocationRequest.reset();
    _onRoomUnlock.reset();
}

bool GameLocation::active() const {
    return _record && _record->active();
}

void GameLocation::activate(bool value) {
    // An unchanged value sends nothing, and before registration the call is ignored.
    if (!_record || _record->active() == value) return;
    _record->setActive(value);
    _ntfReadyToOpen->dispatch(shared_from_this());
    announce("active", Value(value));
}

const RoomGameModeType& GameLocation::gameMode() const {
    return _record ? _record->game_mode() : RoomGameModeType::WORDS;
}

// The record is written before anything is announced, so a listener that reads back the mode, room
// or cost gets the new values. It needs the record, so registration must have run.
void GameLocation::setGameMode(const RoomGameModeType& mode) {
    _record->setGame_mode(mode);
    if (const auto room = profileByGameMode(mode)) {
        _settingMode = true;
        room->setGameMode(mode);
        _settingMode = false;
    }
    const auto room = roomProfile();
    announce("gameMode", Value(mode.name()));
    announce("roomProfile", room ? Value(room->roomName()) : Value(nullptr));
    announce("energyCost", Value(energyCost()));
    announce("skillLevel", Value(skillLevel()));
    announce("skillPoints", Value(skillPoints()));
    announce("skillPointsMax", Value(skillPointsMax()));
}

std::vector<const RoomGameModeType*> GameLocation::enabledGameModeList() const {
    std::vector<const RoomGameModeType*> out;
    for (const ModeOwner& owner : _owners)
        if (owner.room->unlocked()) out.push_back(owner.mode);
    return out;
}

std::shared_ptr<PlayRoomProfile> GameLocation::profileByGameMode(const RoomGameModeType& mode) const {
    for (const ModeOwner& owner : _owners)
        if (owner.mode == &mode) return owner.room;
    return nullptr;
}

int32_t GameLocation::energyCost() const {
    const auto room = roomProfile();
    return room ? room->energyCost() : 0;
}

int32_t GameLocation::skillLevel() const {
    const auto room = roomProfile();
    return room ? room->skillLevel() : 0;
}

int32_t GameLocation::skillPoints() const {
    const auto room = roomProfile();
    return room ? room->skillPoints() : 0;
}

int32_t GameLocation::skillPointsMax() const {
    const auto room = roomProfile();
    return room ? room->skillPointsMax() : 0;
}

// Asks by notification: listeners put their tasks in the shared list while dispatch runs, and the
// list is read straight afterwards, so a task added later is not counted.
bool GameLocation::activeQuest() const {
    const auto tasks = std::make_shared<std::vector<std::shared_ptr<IQuestTask>>>();
    _ntfTaskRequest->dispatch(tasks);
    const std::string name = locationName();
    return std::any_of(tasks->begin(), tasks->end(), [&](const std::shared_ptr<IQuestTask>& task) {
        return task->taskAsset()->roomID() == name;
    });
}

void GameLocation::onRoomUnlocked(const std::shared_ptr<PlayRoomProfile>& room) {
    // The notification can concern a room of another location, which changes nothing here.
    if (std::find(_rooms.begin(), _rooms.end(), room) == _rooms.end()) return;
    announce("enabled", Value(enabled()));
    announce("enabledGameModeList", modeNames(enabledGameModeList()));
}

Value GameLocation::modeNames(const std::vector<const RoomGameModeType*>& modes) const {
    Value::List names;
    for (const RoomGameModeType* mode : modes) names.push_back(Value(mode->name()));
    return Value::list(std::move(names));
}

void GameLocation::announce(const std::string& property, const Value& value) {
    _propertyChanged.dispatch(this, property, value);
}

}  // namespace game
