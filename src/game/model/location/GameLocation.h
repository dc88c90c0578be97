#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/model/binding/INotifyPropertyChanged.h"
#include "game/model/dataStorage/DataSource.h"
#include "game/utils/extensions/actor/IActor.h"
#include "platform/mvc/Injector.h"
#include "platform/mvc/Signal.h"

namespace platform::display {
class DisplayObject;
}

namespace game {

class CaseProfile;
class DataStorage;
class GameLocationAsset;
class LocationTableRecord;
class NtfLocationReadyToOpen;
class NtfLocationRequest;
class NtfPlaRoomProfileUnlock;
class NtfQuestTaskRequest;
class PlayRoomProfile;
class RoomGameModeType;

// One place of the city map while its case is open: its rooms and the play modes they
// offer (each mode belongs to the first of its rooms whose current skill level offers
// it), the mode it is played in and whether it is opened, both kept in its record of the
// table "location" (key: case, location). The energy cost, skill level and points come
// from the room profile of its mode each time they are read. It announces its own
// changes and, for the room profile of its mode, that room's.
class GameLocation : public IActor,
                     public DataSource,
                     public INotifyPropertyChanged,
                     public std::enable_shared_from_this<GameLocation> {
public:
    explicit GameLocation(std::shared_ptr<GameLocationAsset> locationAsset);
    ~GameLocation() override;

    void inject(platform::mvc::Injector& in);
    // Takes the record, gathers the rooms named in the configuration from the current case
    // (a name without a room profile is skipped, with a log line) and their modes, puts
    // the location in its first mode when the stored one is not offered, and starts
    // answering the location request.
    void register_() override;
    void remove() override;

    const DataTableType& dataStorageTable() const override;
    std::vector<platform::core::Value> dataStorageLocation() const override;
    PropertyChangedSignal& propertyChangedSignal() override { return _propertyChanged; }

    std::string locationName() const;
    std::string locationDisplayName() const;
    const std::shared_ptr<GameLocationAsset>& locationAsset() const { return _locationAsset; }

    bool active() const;
    // Stores the flag; a change sends NtfLocationReadyToOpen, then announces "active".
    void activate(bool value);

    // The stored mode ("words" for a name that is no mode).
    const RoomGameModeType& gameMode() const;
    // Stores the mode, hands it to the room that offers it and announces the mode and the
    // values that follow from it.
    void setGameMode(const RoomGameModeType& mode);
    std::vector<const RoomGameModeType*> gameModeList() const { return _modes; }
    // The modes whose room profile is unlocked.
    std::vector<const RoomGameModeType*> enabledGameModeList() const;
    bool enabled() const { return !enabledGameModeList().empty(); }
    // None for a mode the location does not offer.
    std::shared_ptr<PlayRoomProfile> profileByGameMode(const RoomGameModeType& mode) const;
    // The room profile of the location's mode; none while it offers no mode.
    std::shared_ptr<PlayRoomProfile> roomProfile() const { return profileByGameMode(gameMode()); }
    int32_t energyCost() const;
    int32_t skillLevel() const;
    int32_t skillPoints() const;
    int32_t skillPointsMax() const;
    // Whether a task of a running story quest points at this location.
    bool activeQuest() const;

    const std::shared_ptr<platform::display::DisplayObject>& placeClip() const { return _placeClip; }
    void setPlaceClip(std::shared_ptr<platform::display::DisplayObject> clip) {
        _placeClip = std::move(clip);
    }

private:
    struct ModeOwner {
        const RoomGameModeType* mode;
        std::shared_ptr<PlayRoomProfile> room;
    };

    void addRoom(const std::shared_ptr<PlayRoomProfile>& room);
    void onRoomUnlocked(const std::shared_ptr<PlayRoomProfile>& room);
    void announce(const std::string& property, const platform::core::Value& value);
    platform::core::Value modeNames(const std::vector<const RoomGameModeType*>& modes) const;

    std::shared_ptr<GameLocationAsset> _locationAsset;
    std::shared_ptr<DataStorage> _dataStorage;
    // Only read at registration: the case keeps its locations.
    std::weak_ptr<CaseProfile> _caseProfile;
    std::shared_ptr<NtfLocationReadyToOpen> _ntfReadyToOpen;
    std::shared_ptr<NtfQuestTaskRequest> _ntfTaskRequest;
    std::shared_ptr<NtfLocationRequest> _ntfLocationRequest;
    std::shared_ptr<NtfPlaRoomProfileUnlock> _ntfRoomUnlock;

    std::shared_ptr<LocationTableRecord> _record;
    std::vector<std::shared_ptr<PlayRoomProfile>> _rooms;
    std::vector<platform::mvc::ScopedConnection> _roomChanges;
    std::vector<const RoomGameModeType*> _modes;
    std::vector<ModeOwner> _owners;
    // Set while the location hands its mode to a room: the room's own "gameMode" is not
    // passed on then, the location announces it itself.
    bool _settingMode = false;
    std::shared_ptr<platform::display::DisplayObject> _placeClip;
    PropertyChangedSignal _propertyChanged;
    platform::mvc::ScopedConnection _onLocationRequest;
    platform::mvc::ScopedConnection _onRoomUnlock;
};

}  // namespace game
