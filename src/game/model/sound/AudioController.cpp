/*
 * Picks music and ambience from the location type of the current screen and passes them to the
 * audio player. `inject` must run before `register_`, which subscribes to screen changes, the
 * restart request and, where a stage exists, the application's activation. Each handled screen
 * change ends by recording what the player reports as current, and `onActivate` starts from that
 * record after `onDeactivate` has cleared the channels. `onRestart` undoes the subscriptions and
 * is shared by the restart and the removal.
 */
#include "game/model/sound/AudioController.h"

#include "game/asset/common/interviews/InterviewAsset.h"
#include "game/asset/common/room/RoomAsset.h"
#include "game/model/location/GameLocation.h"
#include "game/model/room/OpenedRoom.h"
#include "game/model/room/PlayRoomInfo.h"
#include "game/model/room/PlayRoomProfile.h"
#include "game/model/screens/CurrentScreen.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/notify/NtfApplicationScreenChanged.h"
#include "game/utils/FillIfMapped.h"
#include "platform/display/NativeStage.h"

namespace game {

namespace {

std::shared_ptr<RoomAsset> recordOf(const std::shared_ptr<PlayRoomProfile>& profile) {
    return profile ? profile->roomAsset() : nullptr;
}

}  // namespace

void AudioController::inject(platform::mvc::Injector& in) {
    _injector = &in;
    in.fill(_audioPlayer, _currentScreen, _ntfApplicationScreenChanged);
    // The stage is optional: without one, `register_` leaves out the background handling and
    // everything else works the same.
    fillIfMapped(in, _stage);
}

void AudioController::register_() {
    _screenChanged = _ntfApplicationScreenChanged->add(this, &AudioController::onScreenChanged);
    _restart.listen([this] { onRestart(); });
    if (!_stage) return;
    using platform::display::NativeStage;
    _deactivate = _stage->addScopedEventListener(NativeStage::DEACTIVATE,
                                                 [this](platform::display::Event&) { onDeactivate(); });
    _activate = _stage->addScopedEventListener(NativeStage::ACTIVATE,
                                               [this](platform::display::Event&) { onActivate(); });
}

void AudioController::remove() {
    onRestart();
}

// This can run twice, for the restart request and then for the removal. The subscriptions are
// already released the second time, and the channels are cleared again.
void AudioController::onRestart() {
    _screenChanged.reset();
    _activate.reset();
    _deactivate.reset();
    _restart.stop();
    _audioPlayer->clearChenal();
}

void AudioController::onScreenChanged(const std::shared_ptr<IApplicationScreen>& screen) {
    // Without a screen nothing is recorded either, so the music and ambience of the last change
    // stay the ones to resume.
    if (!screen) return;
    // The screen's kind is the location the current screen shows now.
    const LocationType& location = _currentScreen->locationType();
    if (location == LocationType::PRELOAD || location == LocationType::PLAYER_ROOM)
        theme(MAIN_THEME);
    else if (location == LocationType::MAP || location == LocationType::FRIEND_MAP)
        theme(MAP_THEME);
    else if (location == LocationType::PLAY_ROOM)
        room();
    else if (location == LocationType::LABORATORY)
        laboratory();
    else if (location == LocationType::INTERVIEW)
        interview();
    else if (location == LocationType::MINIGAME)
        minigame();
    // Read back from the player instead of taken from the branch above, because a branch may leave
    // the earlier music running or, as `room` does without a record, change nothing.
    _music = _audioPlayer->currentMusic();
    _embient = _audioPlayer->currentEmbient();
}

void AudioController::theme(const char* theme) {
    // Returning here also leaves the other channels alone. Going from the city map to a friend's
    // map therefore does not break the theme or start it over.
    if (_audioPlayer->currentMusic() == theme) return;
    _audioPlayer->clearChenal();
    _audioPlayer->startPlayMusic(theme);
}

// Asks the injector until the room play is mapped, then keeps the instance for later calls. The
// profile is read anew at each call, so a newly opened room is seen through the same instance. No
// mapping, no room information or no profile gives none.
std::shared_ptr<RoomAsset> AudioController::openedRoom() const {
    if (!_openedRoom && _injector && _injector->hasMapping<OpenedRoom>())
        _openedRoom = _injector->getInstance<OpenedRoom>();
    if (!_openedRoom || !_openedRoom->info()) return nullptr;
    return recordOf(_openedRoom->info()->roomProfile());
}

void AudioController::room() {
    const auto record = openedRoom();
    if (!record) return;
    // Music that is already current plays on without a break, and a record that names none leaves
    // the earlier music running. The ambience below has no such comparison and starts over.
    if (const auto& music = record->gameMusic(); music && *music != _audioPlayer->currentMusic()) {
        _audioPlayer->clearChenal(AudioChenals::MUSIC);
        _audioPlayer->startPlayMusic(*music);
    }
    if (const auto& embient = record->gameEmbient()) {
        _audioPlayer->clearChenal(AudioChenals::EMBIENT);
        _audioPlayer->startPlayEmbient(*embient);
    }
}

void AudioController::laboratory() {
    // The record comes from the screen's own location data, not from `openedRoom`, so a room
    // opened earlier has no influence here.
    const auto location = _currentScreen->locationData().object<GameLocation>();
    const auto record = location ? recordOf(location->roomProfile()) : nullptr;
    if (!record) return;
    if (const auto& music = record->gameMusic()) {
        _audioPlayer->clearChenal(AudioChenals::MUSIC);
        _audioPlayer->startPlayMusic(*music);
    }
    if (const auto& embient = record->gameEmbient()) {
        _audioPlayer->clearChenal(AudioChenals::EMBIENT);
        _audioPlayer->startPlayEmbient(*embient);
    }
}

void AudioController::interview() {
    const auto record = openedRoom();
    if (record && record->gameMusic()) {
        _audioPlayer->clearChenal(AudioChenals::MUSIC);
        _audioPlayer->startPlayMusic(*record->gameMusic());
    }
    const auto asset = _currentScreen->locationData().object<InterviewAsset>();
    // The interview's ambience wins over the room's, and it is used even when there is no room
    // record. With neither named, the ambience channel is left as it is.
    std::optional<std::string> embient = asset ? asset->gameEmbient() : std::nullopt;
    if (!embient && record) embient = record->gameEmbient();
    if (!embient) return;
    _audioPlayer->clearChenal(AudioChenals::EMBIENT);
    _audioPlayer->startPlayEmbient(*embient);
}

void AudioController::minigame() {
    // Cleared before the record is looked up, so a mini-game without a room record is silent
    // instead of keeping the last screen's sounds.
    _audioPlayer->clearChenal();
    const auto record = openedRoom();
    if (!record) return;
    if (const auto& music = record->gameMusic()) _audioPlayer->startPlayMusic(*music);
    if (const auto& embient = record->gameEmbient()) _audioPlayer->startPlayEmbient(*embient);
}

// The recorded names are left untouched, since `onActivate` needs them to start the same music and
// ambience again.
void AudioController::onDeactivate() {
    _audioPlayer->clearChenal();
}

void AudioController::onActivate() {
    if (_music) _audioPlayer->startPlayMusic(*_music);
    if (_embient) _audioPlayer->startPlayEmbient(*_embient);
}

}  // namespace game
